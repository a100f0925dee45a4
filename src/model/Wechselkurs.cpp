/*
 * Holds one currency entry and derives its display text and whether its rate may be updated.
 */
#include "model/Wechselkurs.h"
#include "kit/support/Trace.h"

// The display text is built from the members, since the parameters have been moved from by then.
Wechselkurs::Wechselkurs(Kind kind, float rate, std::string iso, std::string name)
    : kind(kind)
    , rate(rate)
    , iso(std::move(iso))
    , name(std::move(name))
    , display(this->iso + " - " + this->name)
{
}

void Wechselkurs::Fazit()
{
    constexpr size_t kMinNameLength = 3;
    // Cuts the stamp off: "US-Dollar*[date]" shows as "US-Dollar". The search starts at the fourth
    // character, and without a star the whole name stays.
    display = iso + " - " + name.substr(0, name.find('*', kMinNameLength));
    update = !iso.starts_with('x') && !iso.starts_with("EUR");
}

void Wechselkurs::Zeigen() const
{
    kit::Trace("%d|[%d]'%s' '%.5f' '%s' (%s)\n", kind, update, iso.c_str(), rate, name.c_str(), display.c_str());
}
