/*
 * Stacks the modal window active at the start of each yield and compares it with the current one
 * to judge whether an action would land inside a handler.
 */
#include "CessoesDaInterface.h"

#include <QApplication>
#include <QWidget>

CessoesDaInterface::CessoesDaInterface()
    : m_base(Relogio::atual())
    , m_anterior(Relogio::instalar(this))
{
}

CessoesDaInterface::~CessoesDaInterface()
{
    Relogio::instalar(m_anterior);
}

void CessoesDaInterface::cederInterface()
{
    m_modais.emplace_back(QApplication::activeModalWidget());
    struct Fim {
        std::vector<QPointer<QWidget>>& modais;
        ~Fim() { modais.pop_back(); }
    } fim{m_modais};
    m_base.cederInterface();
}

bool CessoesDaInterface::interrompe(const QWidget* alvo) const
{
    if (m_modais.empty())
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    // A yield begun under no modal, with dialog D now active, lets a target inside D through; a
    // null target still counts as interrupting.
    const bool noModalNovo = modal && modal != m_modais.back() && alvo && (alvo == modal || modal->isAncestorOf(alvo));
    return !noModalNovo;
}
