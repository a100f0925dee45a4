/*
 * Streams Cairo's PDF output into a string, from the constructor through EndPage for each page to
 * Finish, which hands out the bytes.
 */
#include "kit/print/PdfDocument.h"

#include <cairo-pdf.h>

namespace kit {

namespace {

cairo_status_t AppendBytes(void* bytes, const unsigned char* data, unsigned length)
{
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}

// Cairo keeps the address of fBytes, so the string is declared before the surface and the object
// cannot be copied.
PdfDocument::PdfDocument(const std::string& title, double width, double height)
    : fSurface(cairo_pdf_surface_create_for_stream(AppendBytes, &fBytes, width, height))
    , fContext(cairo_create(fSurface))
{
    cairo_pdf_surface_set_metadata(fSurface, CAIRO_PDF_METADATA_TITLE, title.c_str());
}

PdfDocument::~PdfDocument()
{
    cairo_destroy(fContext);
    cairo_surface_finish(fSurface);
    cairo_surface_destroy(fSurface);
}

bool PdfDocument::IsSound() const
{
    return cairo_status(fContext) == CAIRO_STATUS_SUCCESS && cairo_surface_status(fSurface) == CAIRO_STATUS_SUCCESS;
}

void PdfDocument::EndPage()
{
    cairo_show_page(fContext);
    ++fPageCount;
}

std::optional<std::string> PdfDocument::Finish()
{
    // Finishing makes Cairo write what it still holds, so the bytes are complete only after this
    // call.
    cairo_surface_finish(fSurface);
    if (fPageCount == 0 || !IsSound())
        return std::nullopt;
    return fBytes;
}

}
