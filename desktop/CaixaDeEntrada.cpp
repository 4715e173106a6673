/*
 * Builds a one-line question dialog and runs it modally, turning its outcome into a plain string
 * for the caller.
 */
#include "CaixaDeEntrada.h"

#include "ExecutorModal.h"
#include "LarguraDoTitulo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CaixaDeEntrada::CaixaDeEntrada(const QString& pergunta, const QString& titulo, const QString& padrao, QWidget* pai)
    : QDialog(pai)
{
    setObjectName(QStringLiteral("CaixaDeEntrada"));
    setWindowTitle(titulo);
    auto* layout = new QVBoxLayout(this);
    auto* rotulo = new QLabel(pergunta, this);
    rotulo->setObjectName(QStringLiteral("Prompt"));
    rotulo->setWordWrap(true);
    // Starts with the default text, so pressing OK at once answers it.
    m_resposta = new QLineEdit(padrao, this);
    m_resposta->setObjectName(QStringLiteral("Resposta"));
    auto* botoes = new QDialogButtonBox(this);
    // The roles, not the captions, decide the outcome: AcceptRole raises accepted, which ends in
    // Accepted, and RejectRole raises rejected.
    botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(rotulo);
    layout->addWidget(m_resposta);
    layout->addWidget(botoes);
    // Its short question would leave it narrower than its title.
    setMinimumWidth(larguraDoTitulo(titulo));
}

QString CaixaDeEntrada::perguntar(const QString& pergunta, const QString& titulo, const QString& padrao)
{
    CaixaDeEntrada caixa(pergunta, titulo, padrao);
    // Esc and the window's close button also end here, and the default is dropped along with
    // whatever was typed.
    if (ExecutorModal::executar(caixa) != QDialog::Accepted)
        return {};
    // Read while the dialog, which owns the field, still exists.
    return caixa.m_resposta->text();
}
