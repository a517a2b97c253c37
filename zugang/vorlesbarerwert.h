#pragma once

// What a progress bar that keeps its own values tells BalkenZugang: how far it is, out of how
// much, both counted from 0.
class VorlesbarerWert
{
public:
    virtual double vorleseWert() const = 0;
    virtual double vorleseSpanne() const = 0;

protected:
    ~VorlesbarerWert() = default;
};
