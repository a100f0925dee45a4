/*
 * Checks address lists and encodes subjects and bodies, so that what goes into a mail is ASCII in
 * short lines. ParseMailAddresses() refuses a whole list for one bad entry, while the two encoders
 * accept any bytes and escape what may not stand as it is. The functions share no state and can be
 * called in any order.
 */
#include "kit/mail/MailEncoding.h"

#include <algorithm>

namespace kit {

namespace {

constexpr size_t kMaxLineLength = 76;
constexpr size_t kMaxAddressLength = 254;
constexpr std::string_view kSubjectLabel = "Subject: ";
constexpr std::string_view kWordStart = "=?UTF-8?Q?";
constexpr std::string_view kWordEnd = "?=";

bool IsLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsPrintable(char c)
{
    return c >= ' ' && c <= '~';
}

std::string Escaped(char c)
{
    constexpr const char* kDigits = "0123456789ABCDEF";
    // A plain char may be signed, and a negative value would index outside the digits. The byte
    // 0xC3 becomes "=C3".
    const auto byte = static_cast<unsigned char>(c);
    return { '=', kDigits[byte / 16], kDigits[byte % 16] };
}

bool IsWordOf(std::string_view word, std::string_view punctuation)
{
    return !word.empty() && std::ranges::all_of(word, [&](char c) {
        return IsLetterOrDigit(c) || punctuation.find(c) != std::string_view::npos;
    });
}

// '|' and '/' are legal in a name, but mail servers may take them for a command or a file to deliver to.
bool IsPlainAddress(std::string_view address)
{
    // The split is at the first '@', so a second one falls into the host part, where it is not
    // allowed. IsWordOf() refuses an empty part on either side.
    const size_t at = address.find('@');
    return at != std::string_view::npos && address.size() <= kMaxAddressLength && !address.starts_with('-')
        && IsWordOf(address.substr(0, at), ".-_+='&#~") && IsWordOf(address.substr(at + 1), ".-");
}

std::string_view AddressOf(std::string_view mailbox)
{
    // Text of nothing but blanks comes out empty: the first search finds nothing and the whole
    // length is removed, then npos + 1 gives 0.
    mailbox.remove_prefix(std::min(mailbox.find_first_not_of(' '), mailbox.size()));
    mailbox = mailbox.substr(0, mailbox.find_last_not_of(' ') + 1);
    const size_t open = mailbox.find('<');
    if (open == std::string_view::npos || !mailbox.ends_with('>'))
        return mailbox;
    // In "Ann <a@b>" the bracket is at 4 and the size is 9, so 9 - 4 - 2 = 3 characters are left,
    // "a@b".
    return mailbox.substr(open + 1, mailbox.size() - open - 2);
}

// Takes one UTF-8 character off the text; an encoded word must not end inside one.
std::string TakeEncodedCharacter(std::string_view& text)
{
    constexpr size_t kMaxBytes = 4;
    // Bytes of the form 10xxxxxx continue a character. At least one byte is taken even from
    // malformed text, so the loop in EncodeSubject() comes to an end.
    size_t length = 1;
    while (length < std::min(text.size(), kMaxBytes) && (text[length] & 0xC0) == 0x80)
        ++length;

    std::string encoded;
    for (char c : text.substr(0, length)) {
        if (c == ' ' || c == '\r' || c == '\n')
            encoded += '_';
        else if (IsLetterOrDigit(c) || c == '.' || c == '-')
            encoded += c;
        else
            encoded += Escaped(c);
    }
    text.remove_prefix(length);
    return encoded;
}

}

std::optional<std::vector<std::string>> ParseMailAddresses(std::string_view list)
{
    // A line break in an address could otherwise start a header line of its own.
    if (list.find_first_of("\r\n") != std::string_view::npos)
        return std::nullopt;

    std::vector<std::string> addresses;
    // The bound includes the size, so an empty list or a trailing comma yields an empty entry and
    // is refused. A list that is accepted thus has at least one address, which lets callers use
    // front().
    for (size_t start = 0; start <= list.size();) {
        const size_t end = std::min(list.find(',', start), list.size());
        const std::string_view address = AddressOf(list.substr(start, end - start));
        if (!IsPlainAddress(address))
            return std::nullopt;
        addresses.emplace_back(address);
        start = end + 1;
    }
    return addresses;
}

std::string EncodeSubject(std::string_view subject)
{
    // The label takes 9 of the 76 columns and leaves 67. An encoded word spends 12 of those on its
    // start and end, so 55 remain for characters.
    constexpr size_t kRoom = kMaxLineLength - kSubjectLabel.size();
    // Text with "=?" is encoded even if it is plain, because a mail reader could take it for an
    // encoded word.
    if (subject.size() <= kRoom && std::ranges::all_of(subject, IsPrintable) && !subject.starts_with(' ')
        && subject.find("=?") == std::string_view::npos)
        return std::string(subject);

    std::string header;
    std::string word(kWordStart);
    while (!subject.empty()) {
        const std::string character = TakeEncodedCharacter(subject);
        if (word.size() + character.size() + kWordEnd.size() > kRoom) {
            header.append(word).append(kWordEnd).append("\n ");
            word = kWordStart;
        }
        word += character;
    }
    return header.append(word).append(kWordEnd);
}

std::string EncodeQuotedPrintable(std::string_view text)
{
    std::string encoded;
    size_t column = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            encoded += c;
            column = 0;
            continue;
        }

        // Mail servers may strip the blanks at the end of a line.
        const bool endsLine = i + 1 == text.size() || text[i + 1] == '\n';
        const std::string piece
            = IsPrintable(c) && c != '=' && !(c == ' ' && endsLine) ? std::string(1, c) : Escaped(c);
        // One column is kept for the '=' of a soft line break, so a line has at most 75 characters
        // of text. A piece moves to the next line whole, which never splits an escape.
        if (column + piece.size() >= kMaxLineLength) {
            encoded += "=\n";
            column = 0;
        }
        encoded += piece;
        column += piece.size();
    }
    // A soft break ends the last line without adding a line end to the text: "ab" becomes "ab=\n".
    return column > 0 ? encoded + "=\n" : encoded;
}

}
