/*
 * Lets Python's email package parse a mail file under its strict policy and keeps the recipients,
 * subject and body.
 */
#include "tests/support/ParsedMail.h"

#include "tests/support/Process.h"

#include <sstream>

namespace {

// A failed assertion ends the script before it writes anything.
constexpr const char* kScript = R"(
import email, email.policy, sys
mail = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.strict)
assert mail['From'].addresses and mail['Date'].datetime and mail['Message-ID']
assert not any(value.defects for value in mail.values())
def addresses(name):
    return ' '.join(a.addr_spec for a in mail[name].addresses) if name in mail else ''
fields = [addresses('To'), addresses('Cc'), mail['Subject'], mail.get_content()]
sys.stdout.buffer.write('\0'.join(fields).encode())
)";

}

ParsedMail::ParsedMail(const std::string& path)
{
    // Zero bytes part the fields, so an empty Cc still holds its place: "a@b", 0, 0, "Hi", 0,
    // "Text".
    std::istringstream fields(OutputOf({ "python3", "-c", kScript, path }));
    for (std::string* field : { &to, &cc, &subject, &body })
        std::getline(fields, *field, '\0');
}
