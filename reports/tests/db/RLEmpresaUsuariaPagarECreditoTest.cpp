#include "RelatoriosDaEmpresa.h"


namespace {

using teste::data;
using teste::dia;

// Two companies: suppliers, payables in each situation and their payments,
// customers and their credit coupons around 2 to 5 March 2009.
class RLEmpresaUsuariaPagarECreditoTest : public teste::RelatoriosDaEmpresa {
protected:
    void dados() override
    {
        segundaEmpresa();
        for (const auto& [codigo, nome] : {std::pair{55, "DISTRIBUIDORA SUL"}, std::pair{56, "ATACADO NORTE"},
                                           std::pair{57, "SEM CADASTRO"}, std::pair{70, "ANA"}, std::pair{71, "BRUNO"},
                                           std::pair{72, "CARLA"}})
            inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", QString::number(codigo)},
                                               {"Nm_Pessoa", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        for (const int fornecedor : {55, 56})
            inserir(QStringLiteral("Fornecedor"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Fornecedor", QString::number(fornecedor)}});
        inserir(QStringLiteral("Fornecedor"), {{"Cd_PessoaUsuaria", "2"}, {"Cd_Fornecedor", "57"}});
        inserir(QStringLiteral("TipoContaAPagar"), {{"Cd_TipoContaAPagar", "99"}, {"Ds_ContaAPagar", "'DUPLICATA'"}});
        inserir(QStringLiteral("Banco"), {{"Cd_Banco", "341"}, {"Nm_Banco", "'ITAU'"}});
        // open ones due on the 3rd (two), the 5th without bank, the 9th; one
        // partly paid, one settled; one whose supplier is of another company;
        // the other company's
        conta(1, 1, 1, 3, "1234567.89", 55);
        conta(1, 2, 1, 3, "10", 56);
        conta(1, 3, 1, 5, "20", 55, "NULL");
        conta(1, 4, 1, 9, "30", 55);
        conta(1, 5, 2, 4, "40", 55);
        conta(1, 6, 3, 4, "50", 55);
        conta(1, 7, 1, 4, "60", 57);
        conta(2, 8, 1, 4, "70", 57);
        // two payments of 5 on one day, one the next day, one of 6 after the
        // period, the other company's
        pagamento(1, 1, 5, 3, "-2.5");
        pagamento(1, 2, 5, 3, "-2.5");
        pagamento(1, 3, 5, 4, "-1");
        pagamento(1, 4, 6, 4, "-50");
        pagamento(1, 5, 6, 8, "-9");
        pagamento(2, 6, 8, 4, "-70");
        for (const int cliente : {70, 71})
            inserir(QStringLiteral("Cliente"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Cliente", QString::number(cliente)}});
        // ANA: two of one due date summed, one of another; BRUNO one; CARLA
        // has no customer row; one billed, one deleted, one not on credit,
        // one of type 10, the other company's
        credito(1, 1, 70, 10, 11, "N", 0, "100");
        credito(1, 2, 70, 10, 12, "N", 0, "1234567.89");
        credito(1, 3, 70, 20, 11, "N", 0, "5");
        credito(1, 4, 71, 10, 13, "N", 0, "7");
        credito(1, 5, 72, 10, 11, "N", 0, "9");
        credito(1, 6, 70, 10, 11, "S", 0, "11");
        credito(1, 7, 70, 10, 11, "N", 1, "13");
        credito(1, 8, 70, 10, 1, "N", 0, "15");
        credito(1, 9, 71, 20, 10, "N", 0, "17");
        credito(2, 10, 70, 10, 11, "N", 0, "19");
    }

    void conta(int empresa, int numero, int situacao, int vencimento, const char* debito, int fornecedor,
               const char* banco = "341")
    {
        inserir(QStringLiteral("ContaAPagar"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"No_ContasAPagar", QString::number(numero)},
                 {"Cd_TipoContaAPagar", "99"}, {"Cd_Fornecedor", QString::number(fornecedor)},
                 {"No_Situacao", QString::number(situacao)}, {"Id_DocumentoFornecedor", QStringLiteral("'DOC%1'").arg(numero)},
                 {"Cd_BancoContaAPagar", QLatin1String(banco)}, {"Dt_Vencimento", dia(vencimento)},
                 {"Vl_Debito", QLatin1String(debito)}, {"Vl_SaldoDebito", QLatin1String(debito)}});
    }
    void pagamento(int empresa, int codigo, int conta, int dia, const char* valor)
    {
        inserir(QStringLiteral("Pagamento"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_Pagamento", QString::number(codigo)},
                 {"Vl_Principal", QLatin1String(valor)}, {"Vl_MoraOuMulta", "0"}, {"Vl_Pagamento", QLatin1String(valor)},
                 {"Dt_Pagamento", teste::dia(dia)}, {"No_PagamentoPor", "1"}, {"No_PagamentoDe", "1"}});
        inserir(QStringLiteral("PagamentoDeConta"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                     {"Cd_Pagamento", QString::number(codigo)},
                                                     {"No_ContasAPagar", QString::number(conta)}});
    }
    void credito(int empresa, int numero, int cliente, int vencimento, int venda, const char* fechada, int excluido,
                 const char* liquido)
    {
        inserir(QStringLiteral("CupomFiscal"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"No_Impressora", "1"},
                 {"No_CupomFiscal", QString::number(numero)}, {"Dt_Emissao", dia(2)}, {"Dt_Movimento", dia(2)},
                 {"Cd_Cliente", QString::number(cliente)}, {"Tp_Venda", QString::number(venda)},
                 {"FL_Fechada", QStringLiteral("'%1'").arg(QLatin1String(fechada))},
                 {"Ic_Excluido", QString::number(excluido)}, {"Dt_Vencimento", dia(vencimento)},
                 {"Dt_Fechamento", dia(4)}, {"Cd_Veiculo", "'ABC1234'"}, {"Vl_TotalLiquido", QLatin1String(liquido)}});
    }
    QString total() const { return ultimo().paginas.back().textos(QStringLiteral("SomaTotal")).value(0); }

};

// The open payables of the company with a supplier of its own, by due date:
// all, or those due in the period; the payments of the period per payable
// and day, without sign. Each total against a plain sum.
TEST_F(RLEmpresaUsuariaPagarECreditoTest, ContasAPagar)
{
    const QStringList dia3 = {"03/03/2009", "2", "DUPLICATA", "ATACADO NORTE", "DOC2", "ITAU", "03/03/09", "10,00",
                              "1", "DUPLICATA", "DISTRIBUIDORA SUL", "DOC1", "ITAU", "03/03/09", "1.234.567,89",
                              "SOMA", "1.234.577,89"};
    const QStringList dia5 = {"05/03/2009", "3", "DUPLICATA", "DISTRIBUIDORA SUL", "DOC3", "", "05/03/09", "20,00",
                              "SOMA", "20,00"};
    const QString abertas = QStringLiteral("ContaAPagar A INNER JOIN Fornecedor F"
                                           " ON F.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria AND F.Cd_Fornecedor = A.Cd_Fornecedor"
                                           " WHERE A.Cd_PessoaUsuaria = 1 AND A.No_Situacao = 1");

    r.RelatorioContasAPagarPendentes();
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Contas a Pagar"));
    conferir(ultimo(), "CONTAS A PAGAR PENDENTES", "VALOR",
             dia3 + dia5
                 + QStringList{"09/03/2009", "4", "DUPLICATA", "DISTRIBUIDORA SUL", "DOC4", "ITAU", "09/03/09", "30,00",
                               "SOMA", "30,00", "TOTAL", "1.234.627,89"});
    EXPECT_EQ(total(), soma(QStringLiteral("A.Vl_Debito"), abertas));

    conferirPdf(ultimo(), {"CONTAS A PAGAR PENDENTES", "CONTA", "DESCRIÇÃO", "FORNECEDOR", "DOCUMENTO", "BANCO",
                           "VENCIMENTO", "VALOR", "03/03/2009", "DISTRIBUIDORA SUL", "1.234.567,89", "SOMA", "TOTAL",
                           "1.234.627,89"});

    r.RelatorioContasAPagarPendentesPorPeriodo(data(3), data(5));
    conferir(ultimo(), "CONTAS A PAGAR PENDENTES - VENCIMENTO ENTRE 03/03/2009 E 05/03/2009", "VALOR",
             dia3 + dia5 + QStringList{"TOTAL", "1.234.597,89"});
    EXPECT_EQ(total(), soma(QStringLiteral("A.Vl_Debito"), abertas + QStringLiteral(" AND A.Dt_Vencimento BETWEEN %1 AND %2").arg(dia(3), dia(5))));

    r.RelatorioContasAPagarPagasNoPeriodo(data(2), data(5));
    conferir(ultimo(), "PAGAMENTO DE CONTAS A PAGAR - ENTRE 02/03/2009 E 05/03/2009", "VALOR",
             {"03/03/2009", "5", "DUPLICATA", "DISTRIBUIDORA SUL", "DOC5", "ITAU", "04/03/09", "5,00", "SOMA", "5,00",
              "04/03/2009", "5", "DUPLICATA", "DISTRIBUIDORA SUL", "DOC5", "ITAU", "04/03/09", "1,00", "6",
              "DUPLICATA", "DISTRIBUIDORA SUL", "DOC6", "ITAU", "04/03/09", "50,00", "SOMA", "51,00", "TOTAL",
              "56,00"});
    EXPECT_EQ(total(), soma(QStringLiteral("-Vl_Pagamento"), QStringLiteral("Pagamento WHERE Cd_PessoaUsuaria = 1"
                                           " AND Dt_Pagamento BETWEEN %1 AND %2 ")
                                .arg(dia(2), dia(5))));
}

const QStringList sintetico = {"10/03/2009", "70",           "ANA",     "1.234.667,89", "71",    "BRUNO",
                               "7,00",       "SUBTOTAL",     "1.234.674,89", "20/03/2009", "70",    "ANA",
                               "5,00",       "71",           "BRUNO",   "17,00",        "SUBTOTAL", "22,00",
                               "TOTAL",      "1.234.696,89"};

// The credit coupons not yet billed: by due date and customer, only
// customers with their row (sale types 10 to 19); one by one by customer
// name, every person (sale types 11 to 19).
TEST_F(RLEmpresaUsuariaPagarECreditoTest, CuponsACreditoNaoFaturados)
{
    r.RelatorioCuponsACreditoNaoFaturado();
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Cupons Fiscais Pendente Agrupado por Vencimento"));
    conferir(ultimo(), "CUPONS A CRÉDITO NÃO FATURADO - SINTÉTICO", "VALOR", sintetico);
    EXPECT_EQ(total(), soma(QStringLiteral("C.Vl_TotalLiquido"), QStringLiteral("CupomFiscal C WHERE C.Cd_PessoaUsuaria = 1"
                                           " AND C.FL_Fechada = 'N' AND C.Ic_Excluido = 0 AND C.Tp_Venda BETWEEN 10 AND 19"
                                           " AND C.Cd_Cliente IN (70, 71) ")));

    r.RelatorioCuponsACreditoNaoFaturadoAnalitico();
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Cupons Fiscais Pendente Agrupado por Vencimento"));
    const QStringList ana1 = {"1", "02/03/2009", "1", "ABC1234", "04/03/2009", "10/03/2009", "100,00"};
    const QStringList ana2 = {"1", "02/03/2009", "2", "ABC1234", "04/03/2009", "10/03/2009", "1.234.567,89"};
    const QStringList corpo = QStringList{"ANA"} + ana1 + ana2
                              + QStringList{"1", "02/03/2009", "3", "ABC1234", "04/03/2009", "20/03/2009", "5,00",
                                            "SUBTOTAL", "1.234.672,89", "BRUNO", "1", "02/03/2009", "4", "ABC1234",
                                            "04/03/2009", "10/03/2009", "7,00", "SUBTOTAL", "7,00", "CARLA", "1",
                                            "02/03/2009", "5", "ABC1234", "04/03/2009", "10/03/2009", "9,00",
                                            "SUBTOTAL", "9,00", "TOTAL", "1.234.688,89"};
    conferir(ultimo(), "CUPONS A CRÉDITO NÃO FATURADO - ANALÍTICO", "VALOR", corpo);
    EXPECT_EQ(total(), soma(QStringLiteral("Vl_TotalLiquido"), QStringLiteral("CupomFiscal WHERE Cd_PessoaUsuaria = 1"
                                           " AND FL_Fechada = 'N' AND Ic_Excluido = 0 AND Tp_Venda BETWEEN 11 AND 19 ")));
}

// ANA a customer of the other company too: her coupons are summed once,
// under this company's customer row alone.
TEST_F(RLEmpresaUsuariaPagarECreditoTest, ClienteDeDuasEmpresasSomadoUmaVez)
{
    inserir(QStringLiteral("Cliente"), {{"Cd_PessoaUsuaria", "2"}, {"Cd_Cliente", "70"}});
    r.RelatorioCuponsACreditoNaoFaturado();
    conferir(ultimo(), "CUPONS A CRÉDITO NÃO FATURADO - SINTÉTICO", "VALOR", sintetico);
}

}  // namespace
