#include "ImportacaoDeDespesas.h"

#include "Andamento.h"
#include "BOItemDespesa.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "FormularioDialogo.h"
#include "NumeroDigitado.h"
#include "PastaDeTrabalho.h"
#include "Relogio.h"
#include "TransacaoAberta.h"
#include "VOSistema.h"

#include <limits>

const QString ImportacaoDeDespesas::Rotulo = QStringLiteral("BOEmpresaUsuaria.ImportarDespesasDeArquivoExcel");

namespace {

constexpr int linhaDaConta = 1;
constexpr int linhaDoTitulo = 2;
constexpr int primeiraLinha = 3;
constexpr int colunaDoRotulo = 1;                                 // A
constexpr int primeiraColuna = 2;                                 // B
const int ultimaColuna = Planilha::colunaDeLetras(u"AZ");         // 52

void mostrar(FormularioDialogo& dialogo, const QString& titulo, const QString& mensagem)
{
    dialogo.setLblTitulo(titulo);
    dialogo.setLblMensagem(mensagem);
    dialogo.Show();
    dialogo.Refresh();
}

void mostrarAbrindo(FormularioDialogo& dialogo)
{
    mostrar(dialogo, QStringLiteral("Abrindo arquivo"), QStringLiteral("Abrindo arquivo Excel"));
}

[[noreturn]] void estouro()
{
    throw Erro::doRuntime(ErroNumero::Overflow);
}

QString contagem(double valor)
{
    return FormatoBR::numero(valor, QStringLiteral("###,###,##0"));
}

}  // namespace

ImportacaoDeDespesas::ImportacaoDeDespesas(BOSistema& sistema, int32_t Cd_PessoaUsuaria, Andamento* ObAndamento)
    : m_sistema(sistema), m_empresa(Cd_PessoaUsuaria), m_andamento(ObAndamento)
{
}

void ImportacaoDeDespesas::importar(const QString& Ds_pathArquivoExcel, int16_t No_Despesa, int16_t& No_ItemDespesa)
{
    const std::unique_ptr<FormularioDialogo> dialogo = FormularioDialogo::criar();
    mostrarAbrindo(*dialogo);
    PastaDeTrabalho pasta = PastaDeTrabalho::abrir(Ds_pathArquivoExcel);
    pasta.ativar(1);
    const Planilha& planilha = pasta.planilha(1);
    const int linhas = contarLinhas(planilha, *dialogo);
    mostrarAbrindo(*dialogo);
    if (m_andamento) {
        m_andamento->setProgressoMax(float(linhas));
        m_andamento->Show();
    }

    // All or none: the items of a sheet that fails anywhere are rolled back,
    // and the caller's item number with them.
    const int16_t primeiroItem = No_ItemDespesa;
    try {
        ConexaoAberta conexao(m_sistema.ObVO(), Rotulo);
        TransacaoAberta transacao(m_sistema.ObVO(), Rotulo);
        for (int linha = primeiraLinha; linha < primeiraLinha + linhas; ++linha) {
            mostrarLinha(linha);
            importarLinha(planilha, linha, No_Despesa, No_ItemDespesa);
        }
        transacao.gravar();
        conexao.fechar();
    } catch (...) {
        No_ItemDespesa = primeiroItem;
        throw;
    }
    dialogo->Hide();
}

int ImportacaoDeDespesas::contarLinhas(const Planilha& planilha, FormularioDialogo& dialogo) const
{
    mostrar(dialogo, QStringLiteral("Validando arquivo"), QStringLiteral("Validando arquivo Excel"));
    int linhas = 0;
    while (!planilha.valor(primeiraLinha + linhas, colunaDoRotulo).ehEmpty()) {
        if (linhas == MaxLinhas)
            estouro();
        ++linhas;
        dialogo.setLblMensagem(QStringLiteral("Validando arquivo Excel, linha:") + QString::number(linhas));
        dialogo.Refresh();
    }
    return linhas;
}

// The sheet row against the number of lines; the bar and percentage only
// while the row is within the bar.
void ImportacaoDeDespesas::mostrarLinha(int linha) const
{
    if (!m_andamento)
        return;
    const float Max = m_andamento->ProgressoMax();
    m_andamento->setCaption(QStringLiteral("Importando planilha Excel"));
    m_andamento->setAcao(QStringLiteral("Linha ") + contagem(linha) + QStringLiteral(" de ") + contagem(Max));
    if (float(linha - 1) < Max) {
        m_andamento->setProgressoValue(float(linha));
        m_andamento->setPercentual(FormatoBR::numero(100.0 * linha / Max, QStringLiteral("###.0"))
                                   + QStringLiteral("%"));
    }
    m_andamento->Refresh();
    Relogio::atual().cederInterface();
}

void ImportacaoDeDespesas::importarLinha(const Planilha& planilha, int linha, int16_t No_Despesa,
                                         int16_t& No_ItemDespesa)
{
    for (int coluna = primeiraColuna; coluna <= ultimaColuna; ++coluna) {
        if (planilha.valor(linhaDoTitulo, coluna).ehEmpty())
            return;
        incluirItem(planilha, linha, coluna, No_Despesa, No_ItemDespesa);
    }
    if (!planilha.valor(linhaDoTitulo, ultimaColuna + 1).ehEmpty())
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("O arquivo Excel pode ser utilizado somente ate a coluna 'AZ'"), Rotulo);
}

void ImportacaoDeDespesas::incluirItem(const Planilha& planilha, int linha, int coluna, int16_t No_Despesa,
                                       int16_t& No_ItemDespesa)
{
    const Currency valor = NumeroDigitado(planilha, linha, coluna).paraCurrency();
    if (valor == Currency())
        return;
    BOItemDespesa item;
    item.setObBOSistema(&m_sistema);
    VOItemDespesa& vo = item.ObVO();
    vo.Cd_PessoaUsuaria = m_empresa;
    vo.Cd_SeqDespesa = No_Despesa;
    vo.No_ItemDespesa = No_ItemDespesa;
    vo.setCd_ContaContabil(planilha.valor(linhaDaConta, coluna).paraLong());
    vo.Nm_HistoricoComplementar = (planilha.valor(linhaDoTitulo, coluna).paraString() + QStringLiteral(" - ")
                                   + planilha.valor(linha, colunaDoRotulo).paraString())
                                      .toUpper();
    vo.Vl_Lancamento = valor;
    if (No_ItemDespesa == std::numeric_limits<int16_t>::max())
        estouro();
    ++No_ItemDespesa;
    ConexaoAberta conexao(m_sistema.ObVO(), Rotulo);
    item.Incluir();
    conexao.fechar();
}
