#include "ProgressoDoPasso.h"

#include "Andamento.h"
#include "Relogio.h"

namespace {
const QString Titulo = QStringLiteral("Atualização do banco de dados");
}

ProgressoDoPasso::ProgressoDoPasso() : m_janela(Andamento::criar())
{
    m_janela->setCaption(Titulo);
    m_janela->Show();
}

ProgressoDoPasso::~ProgressoDoPasso()
{
    m_janela->Hide();
}

void ProgressoDoPasso::passo(long linhas)
{
    m_contador = 0;
    if (linhas > 0)
        m_janela->setProgressoMax(float(linhas));
}

void ProgressoDoPasso::linha(const QString& acao)
{
    ++m_contador;
    m_janela->setCaption(Titulo);
    m_janela->setAcao(acao);
    m_janela->setProgressoValue(float(m_contador));
    m_janela->setPercentual(Andamento::textoPercentual(double(m_contador), double(m_janela->ProgressoMax())));
    m_janela->Refresh();
    Relogio::atual().cederInterface();
}
