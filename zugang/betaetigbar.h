#pragma once

// A widget that assistive technology can press, as a click does: VerweisZugang's press action.
class Betaetigbar
{
public:
    virtual void betaetigen() = 0;

protected:
    ~Betaetigbar() = default;
};
