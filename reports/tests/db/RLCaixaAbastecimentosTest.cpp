/*
 * Runs six listings of RLCaixa for shift 1234 over one shared set of rows and compares title, last
 * caption and body with the expected texts. The listings are called through pointers to members of
 * one signature, so a table of cases drives them. The rows in dados() are chosen so that each
 * listing has something to show and something to leave out; changing one row can therefore alter
 * several expected bodies. A second test repeats the calls with another company to see whose rows
 * are read.
 */
#include "RelatoriosNoBanco.h"

#include "RLCaixa.h"

namespace {

using teste::dia;
using teste::diaHora;

using Membro = void (RLCaixa::*)(BOSistema&, BOEmpresaUsuaria&, BOFuncionario&, BOCaixa&);

// Shift 1234 (MARIA) and an earlier shift 1000 (PEDRO), each row an edge
// case of the fuelling and audit listings:
// - fuellings at nozzle 1: 1 pending of 25,00; 2 pending of 0; 3 recorded in
//   shift 1000 and settled on coupon 107 of this shift; 4 pending of 1000;
// - coupon 107 (the fuelling item, a discount of 0,75) paid by two card
//   receipts of a kind that must match the purchase; coupon 108, one
//   fuelling item, one such receipt and a discount rounding to 0; coupon
//   109, two fuelling items and one such receipt;
// - cheques: one released with restrictions, one without, and one paying a
//   receivable.
class RLCaixaAbastecimentosTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        produto(1, "GASOLINA", 1, true);
        // The logical address '01' is what ties the fuellings to this nozzle, as they carry the
        // address and not the nozzle's number.
        inserir(QStringLiteral("Bomba"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Bomba", "1"}, {"Cd_Produto", "1"},
                                          {"De_EnderecoLogicoBico", "'01'"}});
        pessoa(12, "MARIA");
        pessoa(13, "PEDRO");
        // The document '111' is the one written on the cheques, and it brings JOAO's name into the
        // cheque listing.
        pessoa(50, "JOAO", "'111'");
        turno(1234, 12);
        turno(1000, 13);
        // Fuellings 1 and 2 are the pending ones of the reported shift. Number 4 is pending too
        // but belongs to shift 1000, so it must stay out of both pending listings.
        abastecimento(1, 1234, "5", "25", "10:00:00", false);
        abastecimento(2, 1234, "0", "0", "10:05:00", false);
        // Recorded in shift 1000 and settled by coupon 107 of shift 1234; the settled listing has
        // to reach it through the coupon and still name PEDRO's shift.
        abastecimento(3, 1000, "3", "15", "09:00:00", true);
        abastecimento(4, 1000, "2", "10", "08:00:00", false);

        // The flag marks card receipts as having to equal the purchase, which brings them into the
        // audit; the cheque kind below is stored without it.
        inserir(QStringLiteral("TipoRecebimento"), {{"Cd_TipoRecebimento", "9"}, {"Nm_TipoRecebimento", "'CARTAO'"},
                                                    {"No_TipoPagamento", "4"},
                                                    {"Ic_ExigirRecebimentoMesmoValorCompra", "1"}});
        inserir(QStringLiteral("TipoRecebimento"), {{"Cd_TipoRecebimento", "7"}, {"Nm_TipoRecebimento", "'CHEQUE'"},
                                                    {"No_TipoPagamento", "2"}});
        cupom(1, 107, dia(5), {{"Cd_Caixa", "1234"}, {"Tp_Venda", "21"}, {"Vl_TotalLiquido", "15"}});
        // 3 litres at 5 make the 15 of the coupon, and 0.25 on each of the 3 litres makes the
        // discount of 0.75.
        item(1, 107, dia(5), 1, 1, "3", "5",
             {{"Cd_Bomba", "1"}, {"Cd_Abastecimento", "3"}, {"Vl_AltDig", "0.25"}});
        cupom(1, 108, dia(5), {{"Cd_Caixa", "1234"}, {"Tp_Venda", "21"}, {"Vl_TotalLiquido", "5"}});
        // 0.0004 on one litre rounds to 0.00, so the coupon must be missing from the discount
        // listing. Nozzle 9 and fuelling 50 have no rows of their own.
        item(1, 108, dia(5), 1, 1, "1", "5", {{"Cd_Bomba", "9"}, {"Cd_Abastecimento", "50"}, {"Vl_AltDig", "0.0004"}});
        cupom(1, 109, dia(5), {{"Cd_Caixa", "1234"}, {"Tp_Venda", "21"}, {"Vl_TotalLiquido", "10"}});
        // Two items under a single receipt of 10, the reverse of coupon 107. Coupon 108 has one of
        // each and is what the audit must leave out.
        item(1, 109, dia(5), 1, 1, "1", "5", {{"Cd_Bomba", "9"}, {"Cd_Abastecimento", "51"}});
        item(1, 109, dia(5), 2, 1, "1", "5", {{"Cd_Bomba", "9"}, {"Cd_Abastecimento", "52"}});
        // Two receipts of 7.50 add up to the 15 of coupon 107, so it is their number and not a
        // wrong sum that puts the coupon in the audit.
        recebimento(6, 9, "7.5", 107);
        recebimento(7, 9, "7.5", 107);
        recebimento(8, 9, "5", 108);
        recebimento(9, 9, "10", 109);

        cheque(10, "9001", 20, true);
        cheque(11, "9002", 20, false);
        // Has the same document, 9001, as cheque 10, and so the same bank data as a consultation
        // with restrictions. Its kind of debt, 10 instead of 20, is what keeps it out of the
        // listing.
        cheque(12, "9001", 10, true);
    }

    // The name is quoted here, but cpf goes into the SQL as it stands: callers pass it with its
    // quotes, and the default stores a null.
    void pessoa(int codigo, const char* nome, const char* cpf = "NULL")
    {
        inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", QString::number(codigo)},
                                           {"Nm_Pessoa", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                                           {"Cd_CgcCpf", QLatin1String(cpf)}});
    }
    void turno(int codigo, int funcionario)
    {
        inserir(QStringLiteral("Caixa"), {{"Cd_PessoaUsuaria", "1"},
                                          {"Cd_Caixa", QString::number(codigo)},
                                          {"Cd_Funcionario", QString::number(funcionario)},
                                          {"Dt_Abertura", dia(5)}});
    }
    // The price is fixed at 5, so callers must give a total of 5 times the litres. The closing
    // reading is 1000 plus the code: fuelling 1 closes at 1001 and is listed as 1.001,0.
    void abastecimento(int codigo, int turno, const char* litros, const char* total, const char* termino, bool baixado)
    {
        inserir(QStringLiteral("Abastecimento"), {{"Cd_PessoaUsuaria", "1"},
                                                  {"Cd_Abastecimento", QString::number(codigo)},
                                                  {"De_EnderecoLogicoBico", "'01'"},
                                                  {"Cd_Caixa", QString::number(turno)},
                                                  {"Tp_OrigemRegistro", "1"},
                                                  {"Dt_Termino", diaHora(5, termino)},
                                                  {"No_Contador", QString::number(codigo)},
                                                  {"Qt_Litros", QLatin1String(litros)},
                                                  {"Vl_Preco", "5"},
                                                  {"Vl_Total", QLatin1String(total)},
                                                  {"No_EncerranteFechamento", QString::number(1000 + codigo)},
                                                  {"Ic_Baixado", baixado ? "1" : "0"}});
    }
    void recebimento(int numero, int tipo, const char* valor, int cupom)
    {
        // The receipts are booked in shift 555, not in 1234, so the audit can find them only by
        // way of the coupon.
        inserir(QStringLiteral("Recebimento"), {{"Cd_PessoaUsuaria", "1"}, {"No_Recebimento", QString::number(numero)},
                                                {"Cd_Caixa", "555"}, {"Cd_TipoRecebimento", QString::number(tipo)},
                                                {"Tp_DocDebito", "20"}, {"Vl_Recebimento", QLatin1String(valor)}});
        // Printer, coupon number and issue date together name the coupon; the date must be the
        // same day 5 on which cupom() stored it.
        inserir(QStringLiteral("RecebimentoCupom"), {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", "1"},
                                                     {"No_CupomFiscal", QString::number(cupom)}, {"Dt_Emissao", dia(5)},
                                                     {"No_Recebimento", QString::number(numero)}});
    }
    void cheque(int numero, const char* documento, int debito, bool comRestricoes)
    {
        const QString doc = QStringLiteral("'%1'").arg(QLatin1String(documento));
        // Bank, branch, account and document repeat the values of the consultation below, which is
        // how a cheque and its answer are matched.
        inserir(QStringLiteral("Recebimento"), {{"Cd_PessoaUsuaria", "1"}, {"No_Recebimento", QString::number(numero)},
                                                {"Cd_Caixa", "1234"}, {"Cd_TipoRecebimento", "7"},
                                                {"Tp_DocDebito", QString::number(debito)}, {"Vl_Recebimento", "1234.5"},
                                                {"Cd_BancoRec", "1"}, {"Cd_AgenciaRec", "2"}, {"Cd_ContaRec", "'3'"},
                                                {"Nm_IdDocumentoRec", doc}, {"Cd_CgcCpf0", "'111'"}});
        // A cheque paying a receivable gets no consultation row. Number 12 would otherwise add a
        // second one for the same cheque data as number 10.
        if (debito == 20)
            inserir(QStringLiteral("ConsultaCheque"), {{"Cd_Banco", "1"}, {"Cd_Agencia", "2"}, {"Cd_Conta", "'3'"},
                                                       {"Nm_IdDocumento", doc},
                                                       {"Ic_LiberadoComRestricoes", comRestricoes ? "1" : "0"},
                                                       {"Nm_ResConsulta0", comRestricoes ? "'RESTRICAO'" : "'OK'"}});
    }

    // Runs one listing with a new RLCaixa and gives back the document it produced, so no state of
    // a report object passes between cases.
    const Documento& relatorio(Membro m)
    {
        RLCaixa r;
        r.setObBOSistema(bo);
        (r.*m)(bo, *boEmpresa, funcionario, caixa);
        return ultimo();
    }
};

TEST_F(RLCaixaAbastecimentosTest, CadaListagemDoTurno)
{
    using Caso = teste::CasoDeListagem<Membro>;
    // Each case holds a name for the trace, the listing, its title, the last column caption and
    // the body's texts in reading order. Fuelling 2 shows the difference between the two pending
    // listings: its zero litres and value leave the sums at 5 and 25, but it gets no line in the
    // detailed one.
    const Caso casos[] = {
        {"pendentes sintético", &RLCaixa::RelatorioCombustiveisPendentesSintetico,
         "ABASTECIMENTOS PENDENTES CAIXA:1.234 (SINTÉTICO) ", "TOTAL",
         // the fuelling of 0 is summed
         {"BICO:", "1", "GASOLINA", "5,0", "5,000", "25,00", "5,0", "SOMA DO BICO", "25,00", "TOTAL", "5,0", "25,00"}},
        {"pendentes analítico", &RLCaixa::RelatorioAbastecimentosPendente, "ABASTECIMENTOS PENDENTES", "VEICULO",
         // ... and not listed
         {"BICO:", "1", "GASOLINA", "1", "1", "05/03/09 10:00:00", "1", "5,000", "5,000", "25,00 ", "1.001,0", "1.234",
          "MARIA", "", "SOMA DO BICO", "5,00", "25,00", "TOTAIS", "5,00", "25,00"}},
        {"baixados", &RLCaixa::RelatorioAbastecimentosBaixado, "ABASTECIMENTOS BAIXADOS", "DATA EMIS.",
         // the earlier shift's fuelling settled in this one
         {"BICO:", "1", "GASOLINA", "3", "1", "05/03/09 09:00:00", "3", "3,000", "5,000", "15,00 ", "1.000", "PEDRO",
          "1", "107", "05/03/09", "SOMA DO BICO", "3,00", "15,00", "TOTAIS", "3,00", "15,00"}},
        {"descontos", &RLCaixa::RelatorioDosDescontos, "RELATÓRIO DOS DESCONTOS CONCEDIDOS", "DESCONTO",
         {"1", "000.107", "05/03/2009", "15,00", "0,75", "TOTAL DE DESCONTOS", "0,75"}},
        {"auditoria", &RLCaixa::RelatorioRecebimentosComMaisQueUmItemVendido,
         "RELATÓRIO DOS RECEBIMENTOS COM DOIS OU MAIS RECEBIMENTOS (AUDITORIA)", "VAL.RECEB.",
         // one fuelling paid twice; two fuellings paid once; not one and one
         // (a pattern without a required decimal keeps its comma, as Format does)
         {"107", "107", "05/03/09", "15,00", "1", "GASOLINA", "3,", "15,00", "05/03/09 09:00", "CARTAO", "7,50",
          "CARTAO", "7,50",  //
          "109", "109", "05/03/09", "10,00", "1", "GASOLINA", "1,", "5,00", "", "CARTAO", "10,00"}},
        {"cheques", &RLCaixa::ChequesRecebidosComRestricoes,
         "CHEQUES RECEBIDOS COM RESTRIÇÕES (AUDITORIA) - FUNCIONÁRIO:12 EM:05/03/2009 SEQ:2", "RESULTADO",
         {"10", "JOAO", "1", "9001", "1.234,50", "RESTRICAO"}},
    };
    for (const Caso& c : casos) {
        // Names the case in a failure message, since the cases share the single check below.
        SCOPED_TRACE(c.nome);
        conferir(relatorio(c.membro), c.titulo, c.ultimaLegenda, c.corpo);
    }
}

}  // namespace

namespace {

// The summed pending report binds the system object's company; the others
// bind the company handed in, here one with no rows.
TEST_F(RLCaixaAbastecimentosTest, EmpresaDoArgumentoOuDoSistemaComoCadaUmPede)
{
    // Company 2 owns no rows in dados(), so a listing that binds the argument comes out empty,
    // while one that binds the system's company still finds those of company 1.
    BOEmpresaUsuaria outra;
    outra.ObVO().setCd_PessoaUsuaria(2);
    // The flag tells whether lines are expected although the argument is company 2; it is true for
    // the summed pending listing alone.
    const std::pair<Membro, bool> casos[] = {
        {&RLCaixa::RelatorioCombustiveisPendentesSintetico, true},
        {&RLCaixa::RelatorioAbastecimentosPendente, false},
        {&RLCaixa::RelatorioAbastecimentosBaixado, false},
        {&RLCaixa::RelatorioDosDescontos, false},
        {&RLCaixa::RelatorioRecebimentosComMaisQueUmItemVendido, false},
        {&RLCaixa::ChequesRecebidosComRestricoes, false},
    };
    for (const auto& [membro, temLinhas] : casos) {
        RLCaixa r;
        r.setObBOSistema(bo);
        (r.*membro)(bo, outra, funcionario, caixa);
        const Pagina& p = ultimo().paginas.front();
        // The heading shows the system's company in all six listings, even where the rows are
        // sought under the other one.
        EXPECT_EQ(p.textos("Nm_Empresa"), QStringList{"POSTO TESTE"});
        // The listings print different columns, so a product, a person or a coupon number on the
        // first page is enough to count as lines.
        bool linhas = false;
        for (const char* campo : {"Nm_Produto", "Nm_Pessoa", "No_CupomFiscal"})
            linhas |= !p.textos(QLatin1String(campo)).isEmpty();
        // Compared in both directions: lines where none belong fail as much as their absence from
        // the summed listing, and the printed title tells which listing it was.
        EXPECT_EQ(linhas, temLinhas)
            << p.textos("Nm_Relatorio").join(QString()).toStdString();
    }
}

}  // namespace
