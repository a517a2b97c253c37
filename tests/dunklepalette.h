#pragma once

#include <QColor>
#include <QPalette>

// A dark palette as dark themes and programs that set one for Fusion give it: light text on dark
// grey, a link colour of medium blue unless another is given.
inline QPalette dunklePalette(const QColor &verweis = QColor(42, 130, 218))
{
    const QColor text(238, 238, 236);
    QPalette farben(QColor(53, 53, 53));
    farben.setColor(QPalette::Window, QColor(53, 53, 53));
    farben.setColor(QPalette::WindowText, text);
    farben.setColor(QPalette::Base, QColor(45, 45, 45));
    farben.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    farben.setColor(QPalette::Text, text);
    farben.setColor(QPalette::Button, QColor(53, 53, 53));
    farben.setColor(QPalette::ButtonText, text);
    farben.setColor(QPalette::Light, QColor(81, 81, 81));
    farben.setColor(QPalette::Midlight, QColor(66, 66, 66));
    farben.setColor(QPalette::Mid, QColor(40, 40, 40));
    farben.setColor(QPalette::Dark, QColor(30, 30, 30));
    farben.setColor(QPalette::Shadow, QColor(20, 20, 20));
    farben.setColor(QPalette::Link, verweis);
    farben.setColor(QPalette::Highlight, QColor(42, 130, 218));
    farben.setColor(QPalette::HighlightedText, Qt::black);
    farben.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    farben.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    farben.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return farben;
}
