// The site address table.
#include "observations/site_urls.h"

#include "core/hosts.h"
#include "platform/legacy_text.h"

namespace observations {

namespace {

bool onPortal(const QString &address) {
    return vb::InStr(address, core::hosts().PortalHost) > 0;
}

// A primary place: the state's address line; a portal address gets the city and the
// unit page appended in place of its last two characters (the state code).
QString primaryAddress(const SiteSources &s, const QString &state, const QString &city,
                       bool fahrenheit, bool &found) {
    QString url;
    // 1. The last matching state wins unless a match is a portal address.
    for (qsizetype j = 0; j < s.List1.size(); ++j) {
        if (s.List1[j] == state) {
            url = j < s.List5.size() ? s.List5[j] : QString();
            found = true;
        }
        if (!onPortal(url)) continue;
        // 2. Portal address.
        const QString code = vb::Right(url, 2);
        url = vb::Left(url, qMax<qsizetype>(0, url.size() - 2));
        return url + Clean_Portal_City(city) + "_" + code + (fahrenheit ? "_f.html" : "_c.html");
    }
    return url;
}

// An alternate place: the template that follows the state's "*" row; on the portal the
// city takes the place of "@" and the Celsius page replaces the Fahrenheit one.
QString alternateAddress(const SiteSources &s, const QString &state, const QString &city,
                         bool fahrenheit, bool &found) {
    QString url;
    for (qsizetype j = 0; j < s.List8.size(); ++j) {
        if (s.List8[j] != state) continue;
        url = j + 1 < s.List8.size() ? s.List8[j + 1] : QString();
        found = true;
        if (!onPortal(url)) continue;
        const qsizetype at = url.indexOf('@');
        if (at >= 0) url.replace(at, 1, Clean_Portal_City(city));
        if (!fahrenheit) {
            const qsizetype f = url.indexOf("_f.");
            if (f >= 0) url.replace(f, 3, "_c.");
        }
        return url;
    }
    return url;
}

} // namespace

QString Clean_Portal_City(const QString &city) {
    QString cleaned = city;
    cleaned.replace(' ', '_');
    cleaned.replace('-', '_');
    cleaned.remove('\'');
    const qsizetype dot = cleaned.indexOf('.');
    if (dot >= 0) cleaned.remove(dot, 1);
    return cleaned;
}

void Build_Site_URLs(const SiteSources &sources, bool fahrenheit, std::array<QString, 10> &SiteURL,
                     std::array<bool, 10> &SiteOK) {
    // 1. Start empty.
    SiteURL.fill(QString());
    SiteOK.fill(false);
    // 2. One row per watch-list entry, at most ten.
    const qsizetype n = qMin<qsizetype>(sources.List3.size(), 10);
    for (qsizetype k = 0; k < n; ++k) {
        const QString &entry = sources.List3[k];
        const long long p = vb::InStr(entry, " -");
        if (p == 0) continue;
        const QString state = vb::Left(entry, p - 1);
        const QString city = vb::Mid(entry, p + 3);
        bool found = false;
        // 3. Alternate or primary rule.
        SiteURL[k] = state.startsWith('*')
                         ? alternateAddress(sources, state, city, fahrenheit, found)
                         : primaryAddress(sources, state, city, fahrenheit, found);
        SiteOK[k] = found;
    }
}

} // namespace observations
