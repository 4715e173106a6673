#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// The input box: a prompt, one line to answer and OK or Cancel, run through
// the modal runner. Cancel answers the empty text, as an empty answer does.
class CaixaDeEntrada : public QDialog {
    Q_OBJECT

public:
    CaixaDeEntrada(const QString& pergunta, const QString& titulo, const QString& padrao, QWidget* pai = nullptr);

    static QString perguntar(const QString& pergunta, const QString& titulo, const QString& padrao = {});

private:
    QLineEdit* m_resposta;
};
