#pragma once

#include <QAccessibleWidget>

class VorlesbarerWert;

// What assistive technology reads of the progress bar: the run's floats as numbers, its range
// moved to start at 0 (see VorlesbarerWert). QProgressBar's own interface would
// read its integer range and value, which this bar never sets.
class BalkenZugang : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    // balken is a VorlesbarerWert.
    explicit BalkenZugang(QWidget *balken);

    void *interface_cast(QAccessible::InterfaceType typ) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    // A hundredth of the range, in whole numbers as Qt's own bar gives it; readers step by it.
    QVariant minimumStepSize() const override;

private:
    const VorlesbarerWert *balken() const;
};
