/*
 * Fills the test database with the people, vehicle, shift and products that a coupon refers to,
 * and gives derived fixtures helpers to add the coupon itself. SetUp stores only the surroundings;
 * a test calls cupom for the coupon and then item and receber for what hangs on it. The rows are
 * tied together by one key, company 1, printer 1, numero and the date in hoje, which each helper
 * writes out again, so a change to the key has to be made in all of them.
 */
#pragma once

#include "TelaFiscalNoBanco.h"

// Customer 300 "TRANSPORTES ALFA", cashier 42 "JOAO DO CAIXA" in shift 3
// (his second of the day), seller 43 "MARIA VENDEDORA", products 10 and 20,
// and coupon 4700 of printer 1 issued today for 120.00 net, as a test
// stores it.
class CupomNoBanco : public TelaFiscalNoBanco {
protected:
    static constexpr int32_t numero = 4700;

    void SetUp() override
    {
        TelaFiscalNoBanco::SetUp();
        // Nothing may be inserted once the base has skipped the test, and a derived SetUp has to
        // ask again for itself.
        if (IsSkipped())
            return;
        // All three are plain people here; the Cliente and Funcionario rows below make them
        // customer, cashier and seller.
        for (const auto& [codigo, nome] : {std::pair{300, "TRANSPORTES ALFA"}, std::pair{42, "JOAO DO CAIXA"},
                                           std::pair{43, "MARIA VENDEDORA"}})
            executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, '%2')")
                         .arg(codigo)
                         .arg(QLatin1String(nome)));
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Fl_CupomAssinado, No_SituacaoCredito, "
                                "Vl_Limite, Tx_DesNf, Tx_AcrNF) VALUES (1, 300, 1, 2, 0, 0, 0)"));
        // The plate and the owner are the ones that cupom writes into the coupon.
        executar(QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
                                "Fl_AbastecerSomento1VezDia, Vl_Limite) VALUES (1, 'ABC1234', 300, 2, 0, 0)"));
        for (int f : {42, 43})
            executar(QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (1, %1)").arg(f));
        // Links shift 3 to employee 42, the coupon's only path to its cashier.
        executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, "
                                "Dt_Abertura, Hr_Abertura, Cd_Situacao, Cd_TipoCaixa) VALUES (1, 3, 42, 2, %1, "
                                "'06:00:00', 1, 1)")
                     .arg(DialetoSql::date(hoje)));
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo) VALUES "
                                "(1, 10, 'OLEO 20W50', 1)"));
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo) VALUES "
                                "(1, 20, 'GASOLINA COMUM', 1)"));
    }

    // The total is a fixed 120 and is not summed from the items: one row from item comes to 2.5 ×
    // 4.8 = 12.00. The date fills both the issue and the movement day.
    void cupom(Tp_VendaEnum condicao, const char* fechada = "N")
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento, Hr_Emissao, Tp_Venda, Cd_Cliente, Vl_TotalLiquido, Vl_Total, Cd_Caixa, "
                                "Cd_Vendedor, FL_Fechada, Tp_ImpNf, No_Km, Cd_Veiculo, Ic_Excluido) "
                                "VALUES (1, 1, %1, %2, %2, '10:00:00', %3, 300, 120, 120, 3, 43, '%4', 1, 5000, "
                                "'ABC1234', 0)")
                     .arg(numero)
                     .arg(DialetoSql::date(hoje))
                     .arg(static_cast<int>(condicao))
                     .arg(QLatin1String(fechada)));
    }
    // Stores the receipt and its link to the coupon under the same noRecebimento, so each receipt
    // of a test needs its own number. The value goes into the SQL as written, so it takes a
    // decimal point: "50.00", not "50,00".
    void receber(int32_t noRecebimento, int banco, const char* valor)
    {
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, "
                                "Vl_Recebimento, Tp_DocDebito, Dt_Recebimento, Cd_BancoRec, Cd_AgenciaRec, No_Sangria) "
                                "VALUES (1, %1, 5, %2, 20, %3, %4, 0, 0)")
                     .arg(noRecebimento)
                     .arg(QLatin1String(valor), DialetoSql::date(hoje))
                     .arg(banco));
        executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Recebimento) VALUES (1, 1, %1, %2, %3)")
                     .arg(numero)
                     .arg(DialetoSql::date(hoje))
                     .arg(noRecebimento));
    }
    // The text for abastecimento is placed without quotes, so "1234" is stored as a number and
    // "NULL" would leave the column empty.
    void item(int noItem, int produto, const char* abastecimento)
    {
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Tx_Icms, Cd_Cfop, "
                                "No_SitTributaria, Cd_Abastecimento, Ic_Excluido) "
                                "VALUES (1, 1, %1, %2, %3, %4, 2.5, 4.8, 17, '5102', '00', %5, 0)")
                     .arg(numero)
                     .arg(DialetoSql::date(hoje))
                     .arg(noItem)
                     .arg(produto)
                     .arg(QLatin1String(abastecimento)));
    }

    // Reads one column of the coupon; campo becomes part of the SQL text and must be a column name
    // or expression. The number alone is enough to find the row while cupom has been called once.
    Variant doCupom(const char* campo)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM CupomFiscal WHERE No_CupomFiscal = %2")
                       .arg(QLatin1String(campo))
                       .arg(numero));
    }
};
