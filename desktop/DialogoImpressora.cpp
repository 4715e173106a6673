/*
 * Lets the user pick a printer from a list filled once, when the dialog is created. List rows and
 * the printer vector share the same order, so a row number indexes both. Confirming writes the
 * default to the catalogue, and escolher() then returns the printer on that row.
 */
#include "DialogoImpressora.h"

#include "CaixaMensagem.h"
#include "ExecutorModal.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

DialogoImpressora::DialogoImpressora(QWidget* pai)
    : QDialog(pai), m_impressoras(CatalogoDeImpressoras::atual().impressoras()), m_lista(new QListWidget(this))
{
    setObjectName(QStringLiteral("DialogoImprimir"));
    setWindowTitle(QStringLiteral("Imprimir"));
    m_lista->setObjectName(QStringLiteral("lstImpressoras"));
    const QString padrao = CatalogoDeImpressoras::atual().padrao();
    for (const ImpressoraDoSistema& i : m_impressoras) {
        // Rows are added in vector order and must stay so: sorting the list would make accept()
        // and escolher() take another printer.
        m_lista->addItem(i.nome);
        // When the default is not among the printers, no row is made current here.
        if (i.nome == padrao)
            m_lista->setCurrentRow(m_lista->count() - 1);
    }
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &DialogoImpressora::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &DialogoImpressora::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Impressora"), this));
    layout->addWidget(m_lista);
    layout->addWidget(botoes);
}

// Without a printer chosen there is nothing to confirm.
void DialogoImpressora::accept()
{
    const int linha = m_lista->currentRow();
    // Row -1 means none is current; the dialog stays open and the default is left alone.
    if (linha < 0)
        return;
    CatalogoDeImpressoras::atual().definirPadrao(m_impressoras[size_t(linha)].nome);
    QDialog::accept();
}

std::optional<ImpressoraDoSistema> DialogoImpressora::escolher(QWidget* pai)
{
    DialogoImpressora dialogo(pai);
    // An empty list would take no answer and give none.
    if (dialogo.m_impressoras.empty()) {
        CaixaMensagem::atual().mostrar(QStringLiteral("Nenhuma impressora instalada."), dialogo.windowTitle(), vbOKOnly,
                                       vbExclamation);
        return std::nullopt;
    }
    if (ExecutorModal::executar(dialogo) != QDialog::Accepted)
        return std::nullopt;
    // The index relies on Accepted having come through accept(), which does not close without a
    // current row. The printer is copied out before the dialog is destroyed.
    return dialogo.m_impressoras[size_t(dialogo.m_lista->currentRow())];
}
