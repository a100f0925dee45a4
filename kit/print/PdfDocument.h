#pragma once

#include <cairo.h>
#include <optional>
#include <string>

namespace kit {

// A PDF document drawn with Cairo and kept in memory. Its unit is the point.
class PdfDocument {
public:
    PdfDocument(const std::string& title, double width, double height);
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;
    ~PdfDocument();

    cairo_t* Context() const { return fContext; }
    bool IsSound() const;

    void EndPage();

    // The file's bytes; none when drawing failed or no page was ended. Nothing may be drawn afterwards.
    std::optional<std::string> Finish();

private:
    std::string fBytes;
    int fPageCount = 0;
    cairo_surface_t* fSurface;
    cairo_t* fContext;
};

}
