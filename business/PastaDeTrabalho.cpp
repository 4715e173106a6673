#include "PastaDeTrabalho.h"

#include "Erro.h"
#include "GravadorXlsx.h"
#include "LeitorXlsx.h"

namespace {

[[noreturn]] void foraDoIntervalo(const QString& planilha)
{
    throw Erro(ErroNumero::IndiceForaDoIntervalo, QStringLiteral("Subscrito fora do intervalo: planilha ") + planilha);
}

}  // namespace

PastaDeTrabalho::PastaDeTrabalho()
    : m_planilhas{Planilha(QStringLiteral("Plan1")), Planilha(QStringLiteral("Plan2")),
                  Planilha(QStringLiteral("Plan3"))}
{
}

PastaDeTrabalho::PastaDeTrabalho(std::vector<Planilha> planilhas, int ativa)
    : m_planilhas(std::move(planilhas))
{
    ativar(ativa);
}

PastaDeTrabalho PastaDeTrabalho::abrir(const QString& caminho)
{
    return LeitorXlsx::ler(caminho);
}

void PastaDeTrabalho::salvarComo(const QString& caminho) const
{
    GravadorXlsx::gravar(*this, caminho);
}

Planilha& PastaDeTrabalho::planilha(int posicao)
{
    return m_planilhas[indiceDe(posicao)];
}

const Planilha& PastaDeTrabalho::planilha(int posicao) const
{
    return m_planilhas[indiceDe(posicao)];
}

Planilha& PastaDeTrabalho::planilha(const QString& nome)
{
    return m_planilhas[indiceDe(nome)];
}

const Planilha& PastaDeTrabalho::planilha(const QString& nome) const
{
    return m_planilhas[indiceDe(nome)];
}

void PastaDeTrabalho::ativar(int posicao)
{
    indiceDe(posicao);
    m_ativa = posicao;
}

int PastaDeTrabalho::indiceDe(int posicao) const
{
    if (posicao < 1 || posicao > quantidadePlanilhas())
        foraDoIntervalo(QString::number(posicao));
    return posicao - 1;
}

int PastaDeTrabalho::indiceDe(const QString& nome) const
{
    for (int i = 0; i < quantidadePlanilhas(); ++i) {
        if (m_planilhas[i].nome().compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    }
    foraDoIntervalo(QLatin1Char('"') + nome + QLatin1Char('"'));
}
