// The HTML page with the table of all orders, the snapshot and the colour legends.

#include "base/Alerts.h"
#include "base/Clock.h"
#include "base/Datum.h"
#include "base/Drawing.h"
#include "base/Markup.h"
#include "base/Output.h"
#include "base/Paths.h"
#include "base/ReportFile.h"
#include "base/Text.h"
#include "kit/interface/InterfaceDefs.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Trace.h"
#include "model/OrderHideMask.h"
#include "model/STOrder.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"

namespace {

constexpr size_t kMinFormLength = 2;

std::string PageHead(const std::string& projectName)
{
    // The name is escaped once and then used for both the title and the heading.
    const std::string name = EscapeMarkup(projectName);
    return StringPrintf("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
                        "<HTML>\n<HEAD>\n<META http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n"
                        "<TITLE> %s.html </TITLE>\n</HEAD>\n"
                        "\n<BODY BGCOLOR=\"#ebebdd\" BACKGROUND=\"bg.gif\">\n"
                        "<BASEFONT SIZE=\"2\" FACE=\"ARIAL\">\n"
                        "<CENTER>\n"
                        "<TABLE WIDTH=560 BORDER=\"0\"><TR>\n"
                        "\t<TH WIDTH=400 ALIGN=CENTER><FONT size=6> %s </FONT></TH>\n"
                        "\t<TH ALIGN=RIGHT><br>%s </TH>\n"
                        "</TR></TABLE>\n\n"
                        "<HR WIDTH=560>\n",
        name.c_str(), name.c_str(), Datum(Now()).Format("%Y/%m/%d <br>%H:%M").c_str());
}

// The attributes are appended right after the quoted colour, so they need a leading blank or must
// be empty. The text is escaped here, and callers pass it raw.
std::string ColoredCell(rgb_color color, const char* attributes, std::string_view text)
{
    return "<TD BGCOLOR=\"#" + rgb2str(color) + "\"" + attributes + ">" + EscapeMarkup(text) + "</TD>\n";
}

std::string MaskedStates(int32 mask)
{
    // With a mask that is not in force the page gets no table at all, rather than one with a
    // heading and no states.
    if (!HidesOrders(mask))
        return {};

    std::string table = "<TABLE WIDTH=560 BORDER=\"1\" cellspacing=\"1\" cellpadding=\"1\"><TR><TD>\n<B>"
        + EscapeMarkup(Tr("Masked:")) + "</B></TD>\n";
    const std::pair<OrderStatus, rgb_color> states[] = { { kOrderPreview, uc_PRE }, { kOrderActive, uc_OPE },
        { kOrderProgress, uc_PRO }, { kOrderClosed, uc_CLO }, { kOrderBreak, uc_BRE } };
    // The states appear in this fixed order, each in its own colour. A mask that hides closed and
    // interrupted orders gives two cells, closed first.
    for (const auto& [status, color] : states) {
        if (IsStatusHidden(mask, status))
            table += ColoredCell(color, "", Tr(o_stat, status));
    }
    return table + "</TR></TABLE><BR><BR>\n";
}

// Two hyphens in a row could end the comment.
std::string CodesComment(std::string_view codes)
{
    // The hyphens are replaced after the escaping. The other way round, the ampersand of the new
    // entity would be escaped too. The codes "01-3" keep their digits, and just the hyphen
    // changes.
    return "<!--new &gt; Zeta151: [" + ReplaceAll(EscapeMarkup(codes), "-", "&#45;") + "] <br -->\n";
}

// The heading row and the order rows both come from this one walk over the codes, with a different
// method passed in. That keeps their columns in the same sequence.
std::string Cells(const Order& order, std::string (Order::*cellOf)(int32) const, std::string_view codes)
{
    std::string cells;
    // The unsigned type keeps bytes above 127 from turning negative. The column then lies between
    // -48 and 207: '3' gives 3, '_' gives 47, and a blank gives -16.
    for (const unsigned char code : codes)
        cells += (order.*cellOf)(code - '0');
    return cells;
}

std::string OrderTable(const STOrder& list, std::string_view codes, int32 mask)
{
    std::string table = "<TABLE WIDTH=560 BORDER=\"0\" cellspacing=\"1\" cellpadding=\"1\">\n";
    // LabelOut is a method of Order but uses none of the order's data, so the first order can
    // answer for the whole table. An empty list therefore has no heading row, while a list whose
    // first order is hidden still has one.
    if (!list.Orders().empty())
        table += "<TR>" + Cells(*list.Orders().front(), &Order::LabelOut, codes) + "</TR>\n";

    for (const auto& order : list.Orders()) {
        if (IsStatusHidden(mask, order->status))
            continue;
        // The row colour belongs to the order. Cells that bring their own colour, such as late
        // dates, override it.
        table += "<TR BGCOLOR=\"#" + rgb2str(order->StatusColor()) + "\">\n";
        table += Cells(*order, &Order::ContentOut, codes) + "</TR>\n";
    }
    return table + "</TABLE>\n";
}

std::string Snapshot()
{
    const std::string name = EscapeMarkup(UserSNAP_IMG);
    return "\n<BR><BR><CENTER><IMG SRC=\"" + name + "\" ALT=\"" + name + "\"></CENTER><BR>\n";
}

// The title is escaped here, but the cells must be finished markup, as ColoredCell and LegendCell
// return it.
std::string Legend(const char* title, const std::string& cells)
{
    return "<BR><TABLE WIDTH=560 BORDER=\"1\"><TR>\n<TD ALIGN=RIGHT><B>" + EscapeMarkup(title) + "</B></TD>\n" + cells
        + "</TR></TABLE>\n";
}

std::string LegendCell(rgb_color color, const char* label)
{
    return ColoredCell(color, " ALIGN=CENTER", StringPrintf(" %s ", label));
}

std::string JobLegend()
{
    // Active orders and those in progress share one colour.
    const std::string running = StringPrintf(" %s / %s", Tr(" Activ "), Tr(" Progress "));
    return Legend(Tr("Job-Color-Legende"),
        LegendCell(uc_PRE, Tr(" Preview ")) + ColoredCell(uc_OPE, " ALIGN=CENTER", running)
            + LegendCell(uc_BRE, Tr(" Break ")) + LegendCell(uc_KNA, Tr("Deadline overrun")));
}

std::string DayLegend()
{
    std::string cells;
    // The colours are lightened by one step before they are shown, and the same index picks the
    // label, so colour and text stay paired.
    for (const ColorIndex index : { kColorHoliday, kColorOffDay, kColorIllness, kColorShortWork })
        cells += LegendCell(tint_color(AskColor(index), B_LIGHTEN_1_TINT), Tr(colvec, index));
    return Legend(Tr("Day-Color-Legende"), cells);
}

std::string Page(const STOrder& list, const Prefs& prefs)
{
    const std::string& codes = prefs.templ_html;
    // The codes are searched as plain text, so the place of 'i' or 'c' in the line does not
    // matter, nor does a repeated one.
    const bool withSnapshot = codes.find('i') != codes.npos;
    const bool withLegends = codes.find('c') != codes.npos;

    std::string page = PageHead(list.projectName) + MaskedStates(prefs.order_hide) + CodesComment(codes);
    page += OrderTable(list, codes, prefs.order_hide);
    if (withSnapshot)
        page += Snapshot();
    if (withLegends)
        page += JobLegend();
    // The day colours are explained only beside the snapshot. The codes "01ci" give both legends
    // unless the preference turns the worker days off; "01c" gives the job colours alone.
    if (withLegends && withSnapshot && !prefs.DontShowWorkerDays)
        page += DayLegend();
    return page + "</CENTER></BODY></HTML>\n\r\n";
}

}

void STOrder::UserDefOut(std::string_view form) const
{
    // A form of fewer than two characters is refused before anything is built or written. The user
    // gets no alert, just a trace.
    if (form.size() < kMinFormLength) {
        kit::Trace("'%s' Formular to short!\n", std::string(form).c_str());
        return;
    }

    // The page is finished in memory before the folder is touched, so a folder that cannot be used
    // leaves no partial page behind.
    const std::string page = Page(*this, *Prefs::getSTPrefs());
    std::string folder;
    if (const status_t status = kit::UseTemporaryFolder(folder); status != B_OK) {
        AnyAlert(StringPrintf("%s\n%s\n%s", Tr("The folder for temporary files cannot be used:"), folder.c_str(),
            kit::status_text(status)));
        return;
    }
    const std::string written = WriteReportFile(TemporaryFilePath("userdefout.html"), page, kTemporaryFileMode);
    // An empty name means there is no file to show, so nothing is handed to Tracker.
    if (written.empty())
        return;

    kit::Trace("'%s' Open OK!\n", written.c_str());
    kit::Trace("include SNAP_IMG: %s\n", UserSNAP_IMG.c_str());
    OpenFileWithTracker(written.c_str());
}
