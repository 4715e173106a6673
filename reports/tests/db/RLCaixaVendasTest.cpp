#include "RelatoriosNoBanco.h"

#include "RLCaixa.h"
#include "TintaDaPagina.h"

namespace {

using teste::dia;

using Membro = void (RLCaixa::*)(BOSistema&, BOEmpresaUsuaria&, BOFuncionario&, BOCaixa&);

// Shift 1234's coupons and receipts, each row an edge case of the sales and
// receipts listings:
// - coupon 101, live: gasoline at 5 and at 5.50 on nozzle 1, a deleted
//   gasoline item, oil (goods), a wash (a service sold at the pumps) and a
//   gift (type 0);
// - coupon 102, deleted after the sale: gasoline and oil;
// - coupon 103: gasoline on nozzle 9, which has no row;
// - coupons 104 (no customer) and 105 (JOAO) on credit; 106 of another shift;
// - receipts: two paying coupon 101 (withdrawals 0 and 2), a cheque paying
//   receivable 77, a voucher of kind 7 paying receivable 78 (no row), and a
//   cheque of withdrawal 1 paying the deleted coupon.
class RLCaixaVendasTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        produto(1, "GASOLINA", 1, true);
        produto(2, "OLEO", 1);
        produto(3, "LAVAGEM", 2, true);
        produto(4, "BRINDE", 0);
        inserir(QStringLiteral("GrupoProduto"), {{"Cd_GrupoProduto", "1"}, {"Nm_GrupoProduto", "'LUBRIFICANTES'"}});
        executar(QStringLiteral("UPDATE Produto SET Cd_GrupoProduto = 1"));
        inserir(QStringLiteral("PonVen"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_PonVen", "1"}, {"Nm_PonVen", "'PISTA'"}});
        inserir(QStringLiteral("Bomba"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Bomba", "1"}, {"Cd_Produto", "1"},
                                          {"De_EnderecoLogicoBico", "'01'"}});
        inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", "50"}, {"Nm_Pessoa", "'JOAO'"}});
        inserir(QStringLiteral("Cliente"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Cliente", "50"}});

        const QString d = dia(5);
        cupom(1, 101, d, {{"Cd_Caixa", "1234"}, {"Tp_Venda", "21"}, {"Vl_Total", "180"}, {"Vl_TotalLiquido", "180"}});
        combustivel(101, 1, 1, "10", "5");
        combustivel(101, 2, 1, "4", "5.5");
        combustivel(101, 3, 1, "100", "5", {{"Ic_Excluido", "1"}});
        loja(101, 4, 2, "2", "30");
        loja(101, 5, 3, "1", "20");
        loja(101, 6, 4, "1", "1");
        cupom(1, 102, d, {{"Cd_Caixa", "1234"}, {"Tp_Venda", "11"}, {"Cd_Cliente", "50"}, {"Vl_Total", "45"},
                          {"Vl_TotalLiquido", "45"}, {"Ic_Excluido", "1"}});
        combustivel(102, 1, 1, "3", "5");
        loja(102, 2, 2, "1", "30");
        cupom(1, 103, d, {{"Cd_Caixa", "1234"}, {"Tp_Venda", "21"}});
        combustivel(103, 1, 9, "7", "5");
        cupom(1, 104, d, {{"Cd_Caixa", "1234"}, {"Tp_Venda", "11"}, {"Vl_Total", "50"}, {"Vl_TotalLiquido", "48"},
                          {"Cd_Veiculo", "'ABC1234'"}});
        cupom(1, 105, d, {{"Cd_Caixa", "1234"}, {"Tp_Venda", "12"}, {"Cd_Cliente", "50"}, {"Vl_Total", "20"},
                          {"Vl_TotalLiquido", "20"}});
        cupom(1, 106, d, {{"Cd_Caixa", "999"}, {"Tp_Venda", "11"}, {"Vl_Total", "9"}, {"Vl_TotalLiquido", "9"}});

        tipo(5, "DINHEIRO", 3);
        tipo(7, "CHEQUE", 2);
        tipo(8, "VALE", 7);
        recebimento(1, 5, 0, "10", 20, 0, "NULL", 101);
        recebimento(2, 5, 2, "20", 20, 0, "NULL", 101);
        recebimento(3, 7, 0, "30", 10, 77, "'555'");
        recebimento(4, 8, 0, "5", 10, 78, "NULL");
        recebimento(5, 7, 1, "12", 20, 0, "'556'", 102);
        inserir(QStringLiteral("ContaAReceber"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_ContaAReceber", "77"}, {"Cd_Pessoa", "50"}});
    }

    void combustivel(int cupom, int noItem, int bico, const char* litros, const char* preco, teste::Colunas outras = {})
    {
        item(1, cupom, dia(5), noItem, 1, litros, preco,
             teste::Colunas{{"Cd_Bomba", QString::number(bico)}, {"Vl_UnitTabela", QLatin1String(preco)}} + outras);
    }
    void loja(int cupom, int noItem, int produto, const char* quantidade, const char* preco)
    {
        item(1, cupom, dia(5), noItem, produto, quantidade, preco,
             {{"Cd_PonVen", "1"}, {"Vl_UnitTabela", QLatin1String(preco)}});
    }
    // The case's type in place of a reference row of its code (cash, 5).
    void tipo(int codigo, const char* nome, int forma)
    {
        executar(QStringLiteral("DELETE FROM TipoRecebimento WHERE Cd_TipoRecebimento = %1").arg(codigo));
        inserir(QStringLiteral("TipoRecebimento"), {{"Cd_TipoRecebimento", QString::number(codigo)},
                                                    {"Nm_TipoRecebimento", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                                                    {"No_TipoPagamento", QString::number(forma)}});
    }
    void recebimento(int numero, int tipo, int sangria, const char* valor, int documento, int conta,
                     const char* identificacao, int cupomPago = 0)
    {
        inserir(QStringLiteral("Recebimento"), {{"Cd_PessoaUsuaria", "1"},
                                                {"No_Recebimento", QString::number(numero)},
                                                {"Cd_Caixa", "1234"},
                                                {"Cd_TipoRecebimento", QString::number(tipo)},
                                                {"No_Sangria", QString::number(sangria)},
                                                {"Tp_DocDebito", QString::number(documento)},
                                                {"No_DocDebito", QString::number(conta)},
                                                {"Nm_IdDocumentoRec", QLatin1String(identificacao)},
                                                {"Dt_Recebimento", dia(5)},
                                                {"Vl_Recebimento", QLatin1String(valor)}});
        if (cupomPago)
            inserir(QStringLiteral("RecebimentoCupom"), {{"Cd_PessoaUsuaria", "1"},
                                                         {"No_Impressora", "1"},
                                                         {"No_CupomFiscal", QString::number(cupomPago)},
                                                         {"Dt_Emissao", dia(5)},
                                                         {"No_Recebimento", QString::number(numero)}});
    }

    const Documento& relatorio(Membro m)
    {
        RLCaixa r;
        r.setObBOSistema(bo);
        (r.*m)(bo, *boEmpresa, funcionario, caixa);
        return ultimo();
    }
};

// Each listing's title and its body: what follows the last column caption.
TEST_F(RLCaixaVendasTest, CadaListagemDoTurno)
{
    using Caso = teste::CasoDeListagem<Membro>;
    const Caso casos[] = {
        {"por bico", &RLCaixa::RelatorioCombustiveisVendidosSintetico, "COMBUSTÍVEIS VENDIDOS CAIXA:1.234 (SINTÉTICO) ",
         "TOTAL",
         // the deleted coupon and the deleted item count; nozzle 9 is out
         {"BICO:", "1", "GASOLINA", "5,000", "113,0", "5,000", "565,00", "GASOLINA", "5,500", "4,0", "5,500", "22,00",
          "SOMA DO BICO", "117,0", "587,00", "TOTAL", "117,0", "587,00"}},
        {"por produto", &RLCaixa::RelatorioCombustiveisVendidoAgrupadoPorProduto,
         "COMBUSTÍVEIS VENDIDOS CAIXA:1.234 (SINTÉTICO) ", "TOTAL",
         // the deleted coupon is out, the deleted item of a live one counts
         {"GASOLINA", "5,000", "110,0", "5,000", "550,00", "5,500", "4,0", "5,500", "22,00", "TOTAL", "114,0", "572,00",
          "TOTAL", "114,0", "572,00"}},
        {"produtos", &RLCaixa::RelatorioProdutosVendidosSintetico, "PRODUTOS VENDIDOS CAIXA:1.234 (SINTÉTICO) ", "TOTAL",
         {"LUBRIFICANTES", "OLEO", "2,0", "2", "30,00", "30,00", "60,00", "TOTAL", "60,00"}},
        {"serviços", &RLCaixa::RelatorioServicosVendidosSintetico, "SERVIÇOS VENDIDOS CAIXA:1.234 (SINTÉTICO) ", "TOTAL",
         {"LAVAGEM", "20,00", "1,0", "20,00", "20,00", "TOTAL", "20,00"}},
        {"a crédito", &RLCaixa::RelatorioVendasACreditoAnalitico, "VENDAS A CRÉDITO CAIXA:1.234 (ANALÍTICO) ",
         "LÍQUIDO",
         {"1", "104", "5/3/2009", "", "", "ABC1234", "50,00", "48,00", "1", "105", "5/3/2009", "JOAO", "", "", "20,00",
          "20,00", "TOTAL", "70,00", "68,00", "QUANTIDADE", "2"}},
        {"recebimentos analítico", &RLCaixa::RelatorioRecebimentosAnalitico, "RECEBIMENTOS CAIXA:1.234 (ANALÍTICO) ",
         "VALOR",
         // withdrawal 0 in groups of its own; the total without a format
         {"0", "-", "CHEQUE", "3", "555", "5/3/2009", "30,00", "SOMA", "30,00",  //
          "0", "-", "DINHEIRO", "1", "", "5/3/2009", "10,00", "SOMA", "10,00",  //
          "0", "-", "VALE", "4", "", "5/3/2009", "5,00", "SOMA", "5,00",        //
          "1", "-", "CHEQUE", "5", "556", "5/3/2009", "12,00", "SOMA", "12,00", //
          "2", "-", "DINHEIRO", "2", "", "5/3/2009", "20,00", "SOMA", "20,00", "TOTAL", "77"}},
        {"recebimentos sintético", &RLCaixa::RelatorioRecebimentosSintetico, "RECEBIMENTOS CAIXA:1.234 (SINTÉTICO) ",
         "X",
         // kind 7 in the group without a kind
         {"CHEQUE", "0", "CHEQUE", "1", "30,00", "1", "CHEQUE", "1", "12,00", "SOMA", "42,00",        //
          "DINHEIRO", "0", "DINHEIRO", "1", "10,00", "2", "DINHEIRO", "1", "20,00", "SOMA", "30,00",  //
          "", "0", "VALE", "1", "5,00", "SOMA", "5,00", "TOTAL", "77,00"}},
        {"contas recebidas", &RLCaixa::RelatorioContasRecebidasAnalitico,
         "CONTAS RECEBIDAS ATRAVÉS DO CAIXA:1.234 (ANALÍTICO) ", "CLIENTE",
         // the receivable whose row is missing is left out
         {"CHEQUE", "3", "555", "5/3/2009", "30,00", "77", "JOAO", "SOMA", "30,00", "TOTAL", "30"}},
        {"por cupom", &RLCaixa::RelatorioRecebimentosPorCupom, "RECEBIMENTOS AGRUPADOS POR CUPOM - CAIXA:1.234",
         "SANGRIA",
         {"", "-", "", "-", "", "3", "CHEQUE", "555", "5/3/2009", "30,00", "0", "4", "VALE", "", "5/3/2009", "5,00", "0",
          "SOMA DOS RECEBIMENTOS", "35,00", "VALOR DO CUPOM", "",
          // one coupon, two receipts, beside its net amount
          "1", "-", "101", "-", "05/03/09", "1", "DINHEIRO", "", "5/3/2009", "10,00", "0", "2", "DINHEIRO", "",
          "5/3/2009", "20,00", "2", "SOMA DOS RECEBIMENTOS", "30,00", "VALOR DO CUPOM", "180,00",
          // the deleted coupon's key, with no net amount
          "1", "-", "102", "-", "05/03/09", "5", "CHEQUE", "556", "5/3/2009", "12,00", "1", "SOMA DOS RECEBIMENTOS",
          "12,00", "VALOR DO CUPOM", "", "TOTAL DOS RECEBIMENTOS", "77"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Documento& d = relatorio(c.membro);
        EXPECT_EQ(d.paginas.value(0).textos("Nm_Funcionario"), QStringList{"12 - MARIA"});
        conferir(d, c.titulo, c.ultimaLegenda, c.corpo);
    }
}

// A customer's name longer than its column prints whole in the texts and,
// on the page, on its own row inside its column.
TEST_F(RLCaixaVendasTest, NomeLongoDoClienteNaoPassaDaSuaColuna)
{
    const QString nome = QStringLiteral("JOAO BATISTA DE ALBUQUERQUE CAVALCANTI FILHO TRANSPORTES");
    executar(QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = '%1' WHERE Cd_Pessoa = 50").arg(nome));
    const Documento& d = relatorio(&RLCaixa::RelatorioVendasACreditoAnalitico);
    const Pagina& p = d.paginas.front();
    ASSERT_EQ(p.textos("Nm_Pessoa"), (QStringList{"", nome}));
    for (const ItemDePagina& i : p.itens) {
        if (i.controle != QLatin1String("Nm_Pessoa") || i.texto.isEmpty())
            continue;
        const QRect tinta = teste::tintaDoItem(d, i);
        EXPECT_TRUE(i.area.contains(tinta));
        EXPECT_LT(tinta.bottom(), i.area.top() + teste::alturaDaLinha(i));
    }
}

TEST_F(RLCaixaVendasTest, TurnoSemMovimentoMostraSoOsCabecalhos)
{
    caixa.ObVO().Cd_Caixa = 77;
    const Documento& d = relatorio(&RLCaixa::RelatorioVendasACreditoAnalitico);
    EXPECT_EQ(corpo(d, QStringLiteral("LÍQUIDO")), (QStringList{"TOTAL", "0,00", "0,00", "QUANTIDADE", "0"}));
}

}  // namespace

namespace {

// The summary the shift's data access prepares, read back in its writing order:
// each group's name and headings, blank cells where a line has no value,
// and the group's total of the last column.
TEST_F(RLCaixaVendasTest, ResumoDoTurnoNaOrdemDosGrupos)
{
    VOCaixa& turno = dal.ObVO();
    turno.Cd_PessoaUsuaria = 1;
    turno.Cd_Caixa = 1234;
    turno.Vl_TotDebitos = teste::reais("100");
    turno.Vl_TotCreditos = teste::reais("120");
    dal.GerarDadosParaResumoDeCaixa();
    const Documento& d = relatorio(&RLCaixa::ResumoCaixa);
    EXPECT_EQ(d.paginas[0].textos("Nm_Relatorio"), QStringList{"RESUMO CAIXA:1.234"});
    QStringList grupos;
    for (const Pagina& p : d.paginas)
        grupos << p.textos("Nm_Grupo");
    EXPECT_EQ(grupos, (QStringList{"RESULTADO", "DÉBITOS", "CRÉDITOS", "1 - VENDAS DE COMBUSTÍVEIS",
                                   "2 - VENDAS DE PRODUTOS", "4 - CONTAS RECEBIDAS", "7 - RECEBIMENTOS",
                                   "8 - VENDAS A CRÉDITO"}));
    const QStringList corpo = teste::RelatoriosNoBanco::corpo(d, QStringLiteral("2"));
    EXPECT_EQ(corpo.mid(0, 14), (QStringList{"RESULTADO", "DESCRIÇÃO", " - ", " - ", "VALOR", "DÉBITOS", "", "",
                                             "-100,00", "CRÉDITOS", "", "", "120,00", "TOTAL"}));
    EXPECT_EQ(corpo.at(14), QStringLiteral("20,00"));
    EXPECT_EQ(sobrepostos(d), QStringList{});
    EXPECT_EQ(cortados(d), QStringList{});
}

}  // namespace
