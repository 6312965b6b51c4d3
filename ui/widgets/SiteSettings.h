#pragma once

#include <QString>

// Everything that names the author and the web site, in one place.
namespace pellix::site {

inline const QString kHost = QStringLiteral("www.velmor.com");
// The host without its "www.": the name the menu gives the site.
inline const QString kDomain = kHost.startsWith(QLatin1String("www.")) ? kHost.mid(4) : kHost;

inline QString HomePage()
{
    return QStringLiteral("http://") + kHost;
}
inline QString HowToPlayPage()
{
    return HomePage() + QStringLiteral("/?p=9801");
}
inline QString DonationPage()
{
    return HomePage() + QStringLiteral("/?page_id=4813");
}

inline const QString kAuthorShort = QStringLiteral("Dr. Orvane");
inline const QString kAuthorFull = QStringLiteral("Dr. Orvane (奥凡博士)");
inline const QString kDepartmentChinese = QStringLiteral("Pellix 工作室 游戏开发部");
inline const QString kDepartmentEnglish
    = QStringLiteral("Game Development Department, Pellix Studio");
inline const QString kEmail = QStringLiteral("orvane@velmor.com");
inline const QString kQqNumber = QStringLiteral("20180920");
inline const QString kSubscriptionName = QStringLiteral("Pellix 纸牌");
// Where the subscription code leads: the site, as no other address is published.
inline QString SubscriptionAddress()
{
    return HomePage();
}
inline QString Notice()
{
    return QStringLiteral("Copyright © 2018-2026 ") + kHost;
}

} // namespace pellix::site
