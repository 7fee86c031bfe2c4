#include "platform/fonts.h"

void InstallFontSubstitutes()
{
    const QString fallback = QStringLiteral("DejaVu Sans");
    QFont::insertSubstitution(QStringLiteral("Verdana"), fallback);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), fallback);
}

QFont PixelFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
