/*
 * Fills the test database with one consistent fuel-book day, which the LMC and closing tests then
 * use as it is or spoil by SQL. SetUp writes the company data, the coupon and its summary map,
 * then calls combustivel for both fuels; that in turn calls abastecimento for two dispensings per
 * fuel. The figures depend on one another across tables, so a change to litres, price or totaliser
 * must be carried through to the stock, the strapping table, the coupon total and the map.
 */
#pragma once

#include "TelaDoDiaNoBanco.h"

// A fuel-book day of 01/03/2024 on the day screens' company: fuels 10
// "GASOLINA COMUM" and 11 "OLEO DIESEL", each from its own pipe system,
// tank (strapping table of its number) and nozzle (10 and 11), its
// 29/02 page closing 6,200 l with the nozzle's totaliser at 10,000 and its
// pipe system's 29/02 stock row of 6,200; each nozzle dispenses 100 and
// 200 l on the day at 5.00, sold by one item each of coupon 1 (3,000.00, in
// printer 1's summary map), so 5,900 l remain, which
// the strapping table reads as 5,890 (a loss of 10 l).
class LivroNaRetaguarda : public TelaDoDiaNoBanco {
protected:
    // The product code also serves as the nozzle's code and logical address; less 9 it gives the
    // number of tank, pipe system and strapping table.
    static constexpr int32_t Combustiveis[] = {10, 11};

    void SetUp() override
    {
        TelaDoDiaNoBanco::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_MaxPerdaSobra = 0.6, Dt_InicialContEstoque = %1")
                     .arg(DialetoSql::date(dia(1, 1))));
        executar(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'GERAL')"));
        // 2 fuels x 300 l x 5.00 = 3,000, the sum of the four items added later.
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento, Vl_TotalLiquido) VALUES (1, 1, 1, %1, %1, 3000)")
                     .arg(DialetoSql::date(dia(1))));
        // Must equal the coupon's total, as the day has no other sale.
        mapaDoDia(3000);
        for (int32_t produto : Combustiveis)
            combustivel(produto, produto == 10 ? QStringLiteral("GASOLINA COMUM") : QStringLiteral("OLEO DIESEL"));
        // The closing posts the margins to 201 and the losses to 105.
        for (const char* conta : {"1, 1, Null, Null", "10, 1, 1, Null", "105, 1, 1, 5", "20, 1, 2, Null",
                                  "201, 1, 2, 1"})
            executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, "
                                    "Cd_Nivel2, Cd_Nivel3) VALUES (1, %1)")
                         .arg(QLatin1String(conta)));
        // Runs after the products are inserted; before that it would match no row and leave them
        // without an account.
        executar(QStringLiteral("UPDATE Produto SET Cd_ContaMargemContribuicao = 201"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_ContaPerdaEvaporacao = 105"));
    }

    void combustivel(int32_t produto, const QString& nome)
    {
        // Product 10 gives 1 and product 11 gives 2.
        const int n = produto - 9;
        // The stock of 5900 is what remains after the day: 6,200 - 100 - 200.
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, "
                                "Vl_CustoMedio, Qt_Estoque, No_Tipo, Cd_GrupoProduto) VALUES (1, %1, '%2', 1, 4.90, "
                                "5900, 1, 1)")
                     .arg(produto)
                     .arg(nome));
        // 5,900 l lie between the rows of 100 cm (5890) and 101 cm (5910). The lower one is taken,
        // hence the loss of 10 l.
        executar(QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) VALUES "
                                "(%1, 10, 1000), (%1, 100, 5890), (%1, 101, 5910), (%1, 200, 14990)")
                     .arg(n));
        executar(QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto, Qt_Diferenca) "
                                "VALUES (1, %1, %2, 0)")
                     .arg(n)
                     .arg(produto));
        executar(QStringLiteral("INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_SisTubulacao, Cd_Produto, "
                                "Tp_MedidaTanque, Qt_Capacidade) VALUES (1, %1, %1, %2, %1, 15000)")
                     .arg(n)
                     .arg(produto));
        executar(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, De_EnderecoLogicoBico, "
                                "Cd_SisTubulacao, Cd_Produto) VALUES (1, %1, '%1', %2, %1)")
                     .arg(produto)
                     .arg(n));
        // The day before's page gives the day its opening figures: 6,200 l in stock and the
        // totaliser at 10,000, from which the dispensings below go on.
        executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina, Nm_EstFecTanq1, "
                                "Qt_EstFecTanq1, Qt_TotEstFechamento, Qt_EstoqueFechamento, No_Bico1, No_EncFec1, "
                                "No_Tanque1) VALUES (1, %1, %2, 40, '%3', 6200, 6200, 6200, %1, 10000, '%3')")
                     .arg(produto)
                     .arg(DialetoSql::date(dia(29, 2)))
                     .arg(n));
        executar(QStringLiteral("INSERT INTO EstoqueSisTubulacao (Cd_PessoaUsuaria, Dt_Estoque, Cd_SisTubulacao, "
                                "Cd_Produto, Qt_EstoqueAnt, Qt_Entradas, Qt_Sobras, Qt_Saidas, Qt_Perdas, Qt_Estoque, "
                                "Fl_CalcFecDiario) VALUES (1, %1, %2, %3, 0, 0, 0, 0, 0, 6200, 0)")
                     .arg(DialetoSql::date(dia(29, 2)))
                     .arg(n)
                     .arg(produto));
        // Running total: the dispensings end at 10,100 and 10,300. A start other than the 29/02
        // page's No_EncFec1 would break the sequence.
        double encerrante = 10000;
        for (double litros : {100.0, 200.0}) {
            encerrante += litros;
            abastecimento(produto, litros, encerrante);
        }
    }
    // A dispensing of the day on the fuel's nozzle, sold by its own item of coupon 1.
    void abastecimento(int32_t produto, double litros, double encerrante)
    {
        // Numbers run on across the fuels: gasoline gets 1 and 2, diesel 3 and 4. Tests name
        // dispensings by these numbers.
        ++m_abastecimentos;
        // The hour is the number plus 6, so dispensing 1 ends at 07:00 and dispensing 4 at 10:00,
        // in the order of the totalisers. Past number 17 the hour would no longer be valid.
        executar(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, "
                                "Dt_Termino, Qt_Litros, Vl_Preco, Vl_Total, Ic_Afericao, No_EncerranteFechamento, "
                                "No_Contador) VALUES (1, %1, '%2', '2024-03-01 %3:00:00', %4, 5, %5, 0, %6, %1)")
                     .arg(m_abastecimentos)
                     .arg(produto)
                     .arg(m_abastecimentos + 6, 2, 10, QLatin1Char('0'))
                     .arg(litros)
                     .arg(litros * 5)
                     .arg(encerrante, 0, 'f', 3));
        // The item takes the dispensing's number, so items 1 to 4 are in use and a test that adds
        // one to coupon 1 needs another number. Its quantity equals the litres dispensed, which
        // the quantity check relies on.
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Cd_Abastecimento, "
                                "No_SitTributaria, Cd_Unidade, No_TribIcms) VALUES (1, 1, 1, %1, %2, %3, %4, 5, %2, "
                                "'060', 'LT', 'F')")
                     .arg(DialetoSql::date(dia(1)))
                     .arg(m_abastecimentos)
                     .arg(produto)
                     .arg(litros));
    }

    // Counts the pages of day 1 for both fuels, so a complete generation gives 2.
    int32_t paginasDoDia() { return contar(QStringLiteral("Lmc WHERE Dt_Lmc = ") + DialetoSql::date(dia(1))); }

    // googletest builds a new fixture object for each test, so numbering starts again at 1.
    int m_abastecimentos = 0;
};
