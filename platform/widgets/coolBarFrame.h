// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

// A bar of bands, one per row of its layout, drawn over a tiled background
// picture with a grip at the left of each band.
class CoolBarFrame : public QWidget
{
    Q_OBJECT
public:
    explicit CoolBarFrame(QWidget *parent = nullptr);

    void setBackgroundPicture(const QPixmap &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_background;
};
