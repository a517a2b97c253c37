#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class SysInfoPlatform;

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

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void Form_Load();
    void cmdSysInfo_Click();
    void Label4_Click();
    void Label5_Click();

    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblDescription;
    QLabel *Label4;
    QLabel *Label5;
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;

    std::unique_ptr<SysInfoPlatform> systemPlatform;
    SysInfoPlatform *platform;
};
