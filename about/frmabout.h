#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class SysInfoPlatform;
class VerweisLabel;

// The About dialog behind "Hilfe": program, version and purpose, the publisher with mail and web
// links, and the start of the system information tool.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    // The launcher uses platform, or the real system's when none is given.
    explicit frmAbout(QWidget *parent = nullptr, SysInfoPlatform *platform = nullptr);
    ~frmAbout() override;

    QString MailLink() const;
    QString WebLink() const;

private:
    void Form_Load();
    void cmdSysInfo_Click();
    void Label4_Click();
    void Label5_Click();

    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblDescription;
    VerweisLabel *Label4;
    VerweisLabel *Label5;
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;

    // Given by a test; otherwise the real system's, made at each press.
    SysInfoPlatform *platform;
};
