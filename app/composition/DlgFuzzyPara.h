#pragma once

#include <QDialog>

class NumEntry;
class QLabel;
class QPushButton;

// The two parameters of a fuzzy composition search: how many analyses are wanted and the largest
// tolerance allowed. The caller fills both fields, shows the dialog and checks the values itself.
class DlgFuzzyPara : public QDialog
{
    Q_OBJECT
public:
    explicit DlgFuzzyPara(QWidget *parent = nullptr);

    bool Ok = false;
    NumEntry *txtCount;
    NumEntry *txtMaxTol;

private:
    QLabel *lblHits;
    QLabel *lblMaxTol;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;
};
