#include "BPAtualizarBancoDeDados.h"
#include "LoteDoPasso.h"
#include "ProgressoDoPasso.h"
#include "QuadroDoPasso.h"

#include "DALModulo.h"
#include "FormatoBR.h"
#include "Recordset.h"
#include "Tabela.h"

using namespace tipos;

namespace {

QString inteiro(const db::Recordset& rs, const char* coluna)
{
    return QString::number(rs.valor(QLatin1String(coluna)).paraLong());
}

Tabela estoqueConsolidado()
{
    Tabela t(QStringLiteral("EstoqueConsolidado"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Dt_Referencia", DateTime, NaoNulo)
        .coluna("Cd_Produto", Long, NaoNulo)
        .coluna("Vl_CustoMedio", Money)
        .coluna("Qt_Estoque", Money)
        .coluna("Vl_IcmsRecuperar", Money)
        .chave({"Cd_PessoaUsuaria", "Dt_Referencia", "Cd_Produto"})
        .indice("XIF154EstoqueConsolidado", {"Cd_PessoaUsuaria"})
        .indice("XIF155EstoqueConsolidado", {"Cd_PessoaUsuaria", "Cd_Produto"})
        .estrangeira("R_217", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto")
        .estrangeira("R_216", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");
    return t;
}

// The opening grand total of a summary-map row from its printer's closing
// one the calendar day before, when there is one.
void preencherGrandeTotal(QuadroDoPasso& p, const db::Recordset& mapa)
{
    const QString empresa = inteiro(mapa, "Cd_PessoaUsuaria");
    const QString impressora = inteiro(mapa, "No_Impressora");
    const QDateTime dia = mapa.valor(QStringLiteral("Dt_Movimento")).paraData();
    db::Recordset anterior = p.ler(QStringLiteral("SELECT Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, Vl_GTotalFinal\r"
                                                  "FROM   MapaResumoECF\rWHERE  Cd_PessoaUsuaria = %1\r"
                                                  "AND    Dt_Movimento = %2\rAND    No_Impressora = %3\r")
                                       .arg(empresa, p.data(dia.addDays(-1)), impressora));
    if (anterior.Eof())
        return;
    const QString total = DALModulo::SubstituirVirgulaPorPonto(
        FormatoBR::numero(anterior.valor(QStringLiteral("Vl_GTotalFinal")).paraDouble(), QStringLiteral("###########0.00")));
    p.executar(QStringLiteral("UPDATE MapaResumoECF\rSET    Vl_GTotalInicial = %1\rWHERE  Cd_PessoaUsuaria = %2\r"
                              "AND    Dt_Movimento = %3\rAND    No_Impressora = %4\r")
                   .arg(total, empresa, p.data(dia), impressora));
}

}  // namespace

// Each coupon item's stock-card row gets the document text
// "CF-<printer>-<coupon>-<item>"; an item naming no row is passed over.
// The update names the row by its number alone, which no index of the card
// leads with: an index of the step's own, gone with its end, spares a scan
// of the whole card per item. The rows' updates go to the server together.
void BPAtualizarBancoDeDados::AtualizarVersao48()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao48").rodar([](QuadroDoPasso& p) {
        ProgressoDoPasso progresso;
        p.abrir();
        const Tabela::Indice porNumero{QStringLiteral("Tmp_Cardex_Lancamento"), {"Cd_LancamentoCardex"}};
        p.alterador().criarIndice(QStringLiteral("Cardex"), porNumero);
        db::Recordset itens = p.retentar([&] { return p.ler(QStringLiteral("SELECT *\rFROM   ItemCupomFiscal\r")); });
        progresso.passo(itens.RecordCount());
        LoteDoPasso lote(p, LoteDoPasso::Envio::Retentando);
        for (; !itens.Eof(); itens.MoveNext()) {
            progresso.linha(QStringLiteral("Acrescentando nº do item ao registro do Cardex"));
            if (itens.valor(QStringLiteral("Cd_LancamentoCardex")).ehNull())
                continue;
            lote.executar(QStringLiteral("UPDATE Cardex\rSET    Nm_Doc = 'CF-%1-%2-%3'\r"
                                         "WHERE  Cd_LancamentoCardex = %4\r")
                              .arg(inteiro(itens, "No_Impressora"), inteiro(itens, "No_CupomFiscal"),
                                   inteiro(itens, "No_Item"), inteiro(itens, "Cd_LancamentoCardex")));
        }
        lote.enviar();
        p.alterador().removerIndice(porNumero.nome);
        p.fechar();
    });
}

// The customers' payment terms bound to their table.
void BPAtualizarBancoDeDados::AtualizarVersao49()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao49").rodar([](QuadroDoPasso& p) {
        p.abrir();
        p.alterador().criarIndice(QStringLiteral("Cliente"), {QStringLiteral("XIF153Cliente"), {"Cd_PessoaUsuaria", "Cd_Pag"}});
        p.alterador().adicionarEstrangeira(QStringLiteral("Cliente"),
                                           {QStringLiteral("R_215"), {"Cd_PessoaUsuaria", "Cd_Pag"}, "ConPag", {}},
                                           AlteradorDeEsquema::Verificacao::Verificar);
        p.fechar();
    });
}

// The dispensings drawn to gauge a pump, none of the stored ones.
void BPAtualizarBancoDeDados::AtualizarVersao52()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao52").rodar([](QuadroDoPasso& p) {
        p.abrir();
        p.alterador().adicionarColuna(QStringLiteral("Abastecimento"), colunaNula(QStringLiteral("Ic_Afericao"), Bit));
        p.executar(QStringLiteral("UPDATE Abastecimento\rSET    Ic_Afericao = 0\r"));
        p.fechar();
    });
}

// Opening grand totals of the summary maps filled from the day before, the
// day closing's result text, and company 1's dispensings of value 0 settled.
void BPAtualizarBancoDeDados::AtualizarVersao53()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao53").rodar([](QuadroDoPasso& p) {
        p.abrir();
        db::Recordset mapas = p.ler(QStringLiteral("SELECT Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, Vl_GTotalInicial\r"
                                                   "FROM   MapaResumoECF\rWHERE  Dt_Movimento >= '2005-02-01'\r"
                                                   "AND    Vl_GTotalInicial = 0\r"));
        for (; !mapas.Eof(); mapas.MoveNext()) preencherGrandeTotal(p, mapas);
        p.alterador().adicionarColuna(QStringLiteral("FecDiario"), colunaNula(QStringLiteral("Ds_Resultado"), LongText));
        p.executar(QStringLiteral("UPDATE Abastecimento\rSET    Ic_Baixado = 1\rWHERE  Cd_PessoaUsuaria = 1\r"
                                  "AND    Vl_Total = 0\rAND    Ic_Baixado = 0\r"));
        p.fechar();
    });
}

// The stock consolidated per company, reference date and product.
void BPAtualizarBancoDeDados::AtualizarVersao56()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao56").rodar([](QuadroDoPasso& p) {
        p.abrir();
        p.alterador().criarTabela(estoqueConsolidado());
        p.fechar();
    });
}

// The surplus and shortage found at a shift's cash withdrawals.
void BPAtualizarBancoDeDados::AtualizarVersao57()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao57").rodar([](QuadroDoPasso& p) {
        p.abrir();
        p.alterador().adicionarColuna(QStringLiteral("Caixa"), colunaNula(QStringLiteral("Vl_SobraSangria"), Money));
        p.alterador().adicionarColuna(QStringLiteral("Caixa"), colunaNula(QStringLiteral("Vl_FaltaSangria"), Money));
        p.fechar();
    });
}

// Products whose code has no stock-card row in any company: no stock, no
// averages.
void BPAtualizarBancoDeDados::AtualizarVersao60()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao60").rodar([](QuadroDoPasso& p) {
        p.abrir();
        db::Recordset produtos = p.ler(QStringLiteral(
            "SELECT Produto.Cd_PessoaUsuaria, Produto.Cd_Produto\r"
            "FROM   Produto LEFT JOIN Cardex ON Cardex.Cd_Produto = Produto.Cd_Produto\r"
            "WHERE  Cardex.Cd_LancamentoCardex IS NULL\r"));
        for (; !produtos.Eof(); produtos.MoveNext())
            p.executar(QStringLiteral("UPDATE Produto\rSET    Qt_Estoque = 0, Vl_CustoMedio = 0, Vl_CredIcmsMedio = 0\r"
                                      "WHERE  Cd_PessoaUsuaria = '%1'\rAND    Cd_Produto = %2\r")
                           .arg(inteiro(produtos, "Cd_PessoaUsuaria"), inteiro(produtos, "Cd_Produto")));
        p.fechar();
    });
}
