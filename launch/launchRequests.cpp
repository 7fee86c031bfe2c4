#include "launch/launchRequests.h"

#include "catalogue/catalogue.h"
#include "keywords/keywordHistory.h"
#include "launch/browser.h"
#include "launch/keywordEncoding.h"

namespace
{

const QLatin1String Placeholder("SEARCH_WORD");
// Characters kept after the placeholder.
constexpr qsizetype TailLimit = 1000;

} // namespace

QList<int> VisitedRows(int c, int t, int b)
{
    // The label row stands for every service of the category.
    const int first = t == 0 ? 1 : t;
    const int last = t == 0 ? CategoryRowCount[c] - 1 : b;
    QList<int> rows;
    for (int n = first; n <= last; ++n)
        rows << n;
    return rows;
}

QString BuildSearchParameters(const QString &parameters, const QString &keyword)
{
    const qsizetype at = parameters.indexOf(Placeholder);
    if (at < 0)
        return QString();
    return parameters.left(at) + EncodeKeyword(keyword) +
           parameters.mid(at + Placeholder.size(), TailLimit);
}

void OpenHomePages(int c, int t, int b)
{
    for (const int n : VisitedRows(c, t, b))
        LaunchInBrowser(QString::fromUtf8(HomeTable[c][n]));
}

void RunSearch(int c, int t, int b)
{
    // A slot number from outside 1..9 counts as no keyword: no other slot is read.
    const int slot = KeywordSlotInUse(c);
    const QString keyword = slot == 0 ? QString() : KeywordTable[c][slot];
    for (const int n : VisitedRows(c, t, b)) {
        const QString parameters =
            BrowserArgs + QLatin1Char(' ') + QString::fromUtf8(SearchTable[c][n]);
        // The parameters begin with a blank at least, so a request with a
        // placeholder is never empty.
        const QString request = BuildSearchParameters(parameters, keyword);
        if (!request.isEmpty())
            StartBrowser(request);
    }
}
