/*
 * Sets up a company, customers, goods and addresses in a test database, and lets billing tests
 * insert pending coupons, choose them, bill them and read back what was stored. preparar runs the
 * base setup, writes its own rows, then loads the company into sistema and ties faturamento to it,
 * so a test can bill at once. The insert helpers and escolha share one key (company 1, printer 1,
 * issued on 04/03), which leaves the number to tell coupons apart. Settings changed later go
 * through empresa, which also reloads them.
 */
#pragma once

#include "../../../business/tests/db/ClientesEVeiculos.h"

#include "BOCupomFiscal.h"
#include "BPFaturamento.h"
#include "Currency.h"
#include "Recordset.h"
#include "VOCupomFiscal.h"

#include <memory>
#include <vector>

// Company 1 on 05/03/2024 10:30, in São Paulo, billing with portfolio 2:
// collection steps after 5, 10 and 15 days, insolvency after 30 days,
// credit block after 3 days, interest 2%. Customers 7 (São Paulo) and 8 (Rio
// de Janeiro) buy on credit; goods 10 and 11 and service 20 of nature 1.
class FaturamentoDeTeste : public ClientesEVeiculos {
protected:
    void preparar() override
    {
        // The statements below update company 1 and its person without inserting them, so the base
        // setup has to have run first.
        ClientesEVeiculos::preparar();
        cliente(7, "Transportes Lima", "11.222.333/0001-81");
        cliente(8, "Auto Posto Sul", "22.333.444/0001-90");
        // The first update has no WHERE and reaches the customers present now; one that a test
        // adds later, such as 9, needs its own Cd_CarCob. States come before cities and cities
        // before streets, since each row names the one above it.
        for (const char* sql : {
                 "UPDATE Cliente SET Cd_CarCob = 2",
                 "UPDATE EmpresaUsuaria SET Tx_Mora = 2, Qt_CarCob1 = 5, Qt_CarCob2 = 10, Qt_CarCob3 = 15, "
                 "Qt_DiasConCobIns = 30, Qt_BloqAutCredito = 3, Cd_TipoNfFaturamento = 1 WHERE Cd_PessoaUsuaria = 1",
                 "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (35, 'SP', 'São Paulo')",
                 "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (33, 'RJ', 'Rio de Janeiro')",
                 "INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (10, 'Santos', 35)",
                 "INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (20, 'Niterói', 33)",
                 "INSERT INTO Logradouro (Cd_Logradouro, Nm_Logradouro, Cd_Cidade) VALUES (1000, 'Rua A', 10)",
                 "INSERT INTO Logradouro (Cd_Logradouro, Nm_Logradouro, Cd_Cidade) VALUES (2000, 'Rua B', 20)",
                 "UPDATE Pessoa SET Cd_Logradouro = 1000 WHERE Cd_Pessoa IN (1, 7)",
                 "UPDATE Pessoa SET Cd_Logradouro = 2000 WHERE Cd_Pessoa = 8",
                 "INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Cd_CFOPNotaCupomEstadual, "
                 "Cd_CompCFOPNotaCupomEstadual, Cd_CFOPNotaCupomInterestadual, Cd_CompCFOPNotaCupomInterestadual) "
                 "VALUES (1, 'Revenda', '5929', 'A', '6929', 'B')",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza) "
                 "VALUES (1, 10, 'Óleo 20W50', 1, 1)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza) "
                 "VALUES (1, 11, 'Filtro de ar', 1, 1)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza) "
                 "VALUES (1, 20, 'Lavagem', 2, 1)"})
            executar(QString::fromUtf8(sql));
        // Read after the updates, so that the company object carries the rates and day counts just
        // written.
        lerEmpresa(sistema);
        faturamento.setObBOSistema(&sistema);
    }

    // Static and given the system to load, so that a test with a second station can fill that
    // station's company object too.
    static void lerEmpresa(BOSistema& s)
    {
        s.ObBOEmpresaUsuaria().setObBOSistema(&s);
        s.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        s.ObBOEmpresaUsuaria().Consultar();
    }
    // Takes the SET list as SQL text, for example "Qt_DiasConCobIns = 0". Only sistema is
    // reloaded; for another station's BOSistema, call lerEmpresa on it.
    void empresa(const QString& atribuicoes)
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET %1 WHERE Cd_PessoaUsuaria = 1").arg(atribuicoes));
        lerEmpresa(sistema);
    }

    // A pending credit coupon of printer 1 issued on 04/03, closed on
    // `fechamento` and due on `vencimento`.
    struct Pendente {
        // Tests fill this struct with designated initializers, which C++ accepts only in
        // declaration order, so moving a field can break callers. If left out, the number is 0.
        int32_t numero;
        int32_t cliente = 7;
        // Goes into the INSERT unquoted, so it has to be a valid SQL number with a decimal point,
        // such as "40.5".
        const char* total = "10";
        // A default initializer here has no fixture object to call on, so dia must stay static.
        QDateTime fechamento = dia(4);
        QDateTime vencimento = dia(20);
        // Billing takes 12 and 11 as credit sales and passes over 21.
        int tpVenda = 12;
        const char* fechada = "N";
        bool issRetido = false;
    };
    void pendente(const Pendente& c)
    {
        // The single arg calls fill %1 to %4; the last call fills %5 to %9 in one pass, so its
        // arguments must keep the order of the numbers. Only %5 is quoted in the text.
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Cd_Cliente, Tp_Venda, Fl_Fechada, Dt_Fechamento, Dt_Vencimento, Vl_TotalLiquido, "
                                "Fl_IssRetido) VALUES (1, 1, %1, %2, %3, %4, '%5', %6, %7, %8, %9)")
                     .arg(c.numero)
                     .arg(data(4))
                     .arg(c.cliente)
                     .arg(c.tpVenda)
                     .arg(QLatin1String(c.fechada), DialetoSql::date(c.fechamento), DialetoSql::date(c.vencimento),
                          QLatin1String(c.total), QString::number(c.issRetido ? 1 : 0)));
    }
    // An item of a coupon of `pendente`.
    void item(int32_t numero, int noItem, int32_t produto, const char* quantidade, const char* preco,
              const char* icms = "18", const char* sitTributaria = "000")
    {
        // Company, printer and issue day repeat the key that pendente writes, which ties the item
        // to the coupon of that number. The tax situation is quoted so that "000" keeps its zeros.
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Tx_Icms, "
                                "No_SitTributaria, Tx_BaseCalculo, No_TribIcms) "
                                "VALUES (1, 1, %1, %2, %3, %4, %5, %6, %7, '%8', 100, 'T')")
                     .arg(numero)
                     .arg(data(4))
                     .arg(noItem)
                     .arg(produto)
                     .arg(QLatin1String(quantidade), QLatin1String(preco), QLatin1String(icms),
                          QLatin1String(sitTributaria)));
    }

    // The chosen coupons as the selective screen hands them over: keys only.
    std::vector<std::shared_ptr<BOCupomFiscal>> escolha(BOSistema& s, std::initializer_list<int32_t> numeros)
    {
        std::vector<std::shared_ptr<BOCupomFiscal>> cupons;
        for (int32_t numero : numeros) {
            auto cupom = std::make_shared<BOCupomFiscal>();
            cupom->setObBOSistema(&s);
            VOCupomFiscal& vo = cupom->ObVO();
            // Default runs before the key is filled in, so it cannot reset the fields set below.
            vo.Default();
            vo.Cd_PessoaUsuaria = 1;
            vo.No_Impressora = 1;
            vo.No_CupomFiscal = numero;
            vo.setDt_Emissao(dia(4));
            cupons.push_back(std::move(cupom));
        }
        return cupons;
    }

    Variant doCupom(int32_t numero, const char* campo)
    {
        // Searches by number alone, so a test must not reuse a number while the older coupon is
        // still in the table.
        return ler(QStringLiteral("SELECT %1 AS v FROM CupomFiscal WHERE No_CupomFiscal = %2")
                       .arg(QLatin1String(campo))
                       .arg(numero));
    }
    // Coupon numbers carrying the receivable, in order.
    QList<int32_t> cuponsDaConta(int32_t conta)
    {
        QList<int32_t> numeros;
        db::Recordset rs;
        // A coupon linked to the receivable but not closed is left out, so a half-done billing
        // shows as a missing number. The query runs on sistema's connection and also sees what
        // that station has not committed yet.
        rs.Open(QStringLiteral("SELECT No_CupomFiscal FROM CupomFiscal WHERE Cd_ContaAReceber = %1 AND "
                               "FL_Fechada = 'S' ORDER BY No_CupomFiscal")
                    .arg(conta),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        for (; !rs.Eof(); rs.MoveNext())
            numeros << rs.valor(QStringLiteral("No_CupomFiscal")).paraLong();
        return numeros;
    }
    int contar(const QString& sql) { return ler(sql).paraLong(); }
    Variant daConta(int32_t conta, const char* campo)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM ContaAReceber WHERE Cd_ContaAReceber = %2")
                       .arg(QLatin1String(campo))
                       .arg(conta));
    }

    // What the screen's error handler does with a billing that failed.
    static void desfazer(BOSistema& s) { s.ObVO().CancelarTransacao(QStringLiteral("GravaLogEMostraErro")); }

    // Works for sistema; a test that bills from another station makes a BPFaturamento of its own.
    BPFaturamento faturamento;
};
