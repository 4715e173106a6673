#include "ProgressoDaExportacao.h"

#include "Andamento.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "Relogio.h"

ProgressoDaExportacao::ProgressoDaExportacao() = default;

ProgressoDaExportacao::~ProgressoDaExportacao() = default;

Andamento& ProgressoDaExportacao::janela()
{
    if (!m_janela)
        m_janela = Andamento::criar();
    return *m_janela;
}

void ProgressoDaExportacao::mostrar()
{
    Andamento& j = janela();
    semPropagarFalha([&] {
        j.setPercentual(FormatoBR::numero(static_cast<double>(m_valor), QStringLiteral("###,#")) + QStringLiteral("%"));
    });
    j.Refresh();
    Relogio::atual().cederInterface();
}

void ProgressoDaExportacao::setValor(int32_t valor)
{
    m_valor = valor;
    semPropagarFalha([&] { janela().setProgressoValue(static_cast<float>(valor)); });
    mostrar();
}

void ProgressoDaExportacao::setAcao(const QString& acao)
{
    janela().setAcao(acao);
    mostrar();
}

void ProgressoDaExportacao::setTitulo(const QString& titulo)
{
    janela().setCaption(titulo);
    mostrar();
}

void ProgressoDaExportacao::descarregar()
{
    if (m_janela)
        m_janela->Hide();
    m_janela.reset();
}
