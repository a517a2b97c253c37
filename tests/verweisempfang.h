#pragma once

#include <QList>
#include <QUrl>

#include <memory>

// Takes the place of the desktop's programs for mail and web links while it lives, so that a test
// sees which links the About dialog hands on and nothing real is opened. On Windows the dialog
// goes through the shell, so a recording program is registered there for the links' schemes;
// elsewhere it goes through Qt, whose URL handlers take them.
class VerweisEmpfang
{
public:
    VerweisEmpfang();
    ~VerweisEmpfang();
    VerweisEmpfang(const VerweisEmpfang &) = delete;
    VerweisEmpfang &operator=(const VerweisEmpfang &) = delete;

    // The links received, in order, once there are at least anzahl of them or after waiting a few
    // seconds for more; anzahl 0 returns what has come.
    QList<QUrl> verweise(int anzahl);
    void leeren();
    // From now on no program takes the links, so opening them fails; annehmen() undoes it.
    void ablehnen();
    void annehmen();

private:
    struct Daten;
    std::unique_ptr<Daten> d;
};
