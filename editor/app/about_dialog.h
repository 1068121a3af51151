// The About box, template 100.
#pragma once
#include <QtWidgets/QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
