#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class SysInfoPlattform;
class Trennlinie;
class VerweisLabel;

// The About dialog behind "Hilfe": program, version and purpose, the publisher with mail and web
// links, and the start of the system information tool.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    // The launcher uses platform, or the real system's when none is given.
    explicit frmAbout(QWidget *parent = nullptr, SysInfoPlattform *platform = nullptr);
    ~frmAbout() override;

    QString MailLink() const;
    QString WebLink() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    // The fixed colours where the palette is light, the palette's roles where it is dark or of
    // high contrast.
    void farbenSetzen();

    void Form_Load();
    void beschreibungSetzen();
    void cmdSysInfo_Click();
    void Label4_Click();
    void Label5_Click();

    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblDescription;
    // Made last of the colour-bearing controls: until it is there, there is nothing to colour.
    QLabel *lblDisclaimer = nullptr;
    VerweisLabel *Label4;
    VerweisLabel *Label5;
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;
    // Index 0 the lower, light line, index 1 the upper, dark one.
    std::array<Trennlinie *, 2> Line1{};

    // Given by a test; otherwise the real system's, made at each press.
    SysInfoPlattform *platform;
};
