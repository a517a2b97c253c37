#pragma once

// A widget whose text assistive technology can put on the clipboard, as its context menu does:
// ListenZugang's "Kopieren" action.
class Kopierbar
{
public:
    virtual void kopieren() = 0;

protected:
    ~Kopierbar() = default;
};
