#pragma once

#include "DiaDoLivroDeTeste.h"

#include "BOFecDiario.h"
#include "Enumeracoes.h"
#include "FechamentoDoDia.h"
#include "PassoEmOutroProcesso.h"
#include "Recordset.h"

#include <QStringList>

// The worked fuel day made a whole day of the station: each sale
// dispensing written off by a coupon of its own, paid in cash in shift A,
// both shifts conferred, invoice 4567 concluded; the chart with margin
// account 201 of the fuel (under 20 and 1) and losses-and-gains 105 (under
// 10 and 1), and February's consolidated 900.00 on 201. Its fuel-book page
// (and "SOBRA" of 52) is generated first, as the fuel-book task does.
class DiaTrabalhadoDeTeste : public DiaDoLivroDeTeste {
protected:
    static constexpr const char* fiscalDoItem = "Tx_Icms = 17, No_SitTributaria = '00', Cd_Unidade = 'L', No_TribIcms = 1";

    void preparar() override
    {
        DiaDoLivroDeTeste::preparar();
        for (const char* conta : {"1, 1, Null, Null", "10, 1, 1, Null", "101, 1, 1, 1", "105, 1, 1, 5", "20, 1, 2, Null",
                                  "201, 1, 2, 1", "202, 1, 2, 2", "3, 3, Null, Null", "30, 3, 1, Null", "301, 3, 1, 1"})
            executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, "
                                    "Cd_Nivel2, Cd_Nivel3) VALUES (1, %1)")
                         .arg(QLatin1String(conta)));
        // The fuel's stock before the day, half a litre short of its book's.
        executar(QStringLiteral("UPDATE Produto SET Cd_ContaMargemContribuicao = 201, Qt_EstoqueInicial = 6199.5, "
                                "Vl_CustoMedioInicial = 4.90 WHERE Cd_Produto = 10"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_ContaPerdaEvaporacao = 105, Cd_ContaContJurosRecebidos = 101, "
                                "Cd_AtividadeEconomica = '47' "
                                "WHERE Cd_PessoaUsuaria = 1"));
        executar(QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                                "Ic_VendeCombustiveis) VALUES ('47', 'Posto', 1)"));
        executar(QStringLiteral("INSERT INTO LanContaContabilConsolidado (Cd_PessoaUsuaria, Cd_ContaContabil, No_Ano, "
                                "No_Mes, Vl_Resultado) VALUES (1, 201, 2027, 2, 900)"));
        executar(QStringLiteral("UPDATE NotaEntrada SET Ic_Concluido = 1"));
        cuponsDasVendas();
        contas();
        antesDoLivro();
        sistema.ObBOEmpresaUsuaria().Consultar();
        QString texto;
        BOFecDiario livro;
        livro.setObBOSistema(&sistema);
        livro.ObVO().Cd_PessoaUsuaria = 1;
        livro.ObVO().Dt_FecDiario = dia(31);
        if (!livro.IncluirLmc(false, texto))
            ADD_FAILURE() << texto.toStdString();
    }

    // What a case adds to the day before its page is generated.
    virtual void antesDoLivro() {}

    // Item n of coupon 1 becomes item 1 of coupon n + 1 (the seventh of
    // coupon 10), with its dispensing (the calibration, dispensing 5, has
    // none); coupon 8 sells 2 "OLEO 1L"; coupon 9 of 1 "OLEO 1L" is
    // cancelled on the printer in shift B before coupon 10. Every live
    // coupon is paid in cash, coupon 2's 589.90 with 600.00 and -10.10
    // change.
    void cuponsDasVendas()
    {
        executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, "
                                "Dt_Abertura, Cd_Situacao) VALUES (1, 1, 5, 1, %1, 3), (1, 2, 6, 2, %1, 3)")
                     .arg(sql(31)));
        executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, Cd_ModeloECF) VALUES (1, 1, %1)")
                     .arg(static_cast<int>(ModeloECFBematechMP2000FITH)));
        executar(QStringLiteral("INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, "
                                "Qt_ContReducoes, Vl_GTotalInicial, Vl_GTotalFinal, Tp_T01, Al_T01) "
                                "VALUES (1, %1, 1, 6, 0, 1000, %2, 17)")
                     .arg(sql(30))
                     .arg(static_cast<int>(No_TotalizadorECFIcms)));
        const int abastecimentos[] = {1, 2, 3, 4, 6, 7, 8};
        for (int n = 1; n <= 7; ++n) {
            const int a = abastecimentos[n - 1];
            const int numeroDoCupom = n < 7 ? n + 1 : 10;
            const double litros = numero(QStringLiteral("SELECT Qt_Litros AS v FROM Abastecimento WHERE Cd_Abastecimento = %1").arg(a));
            const QString total = QString::number(litros * 5.899, 'f', 2);
            if (n == 7)
                cupomCancelado();
            cupom(numeroDoCupom, total.toDouble(), n < 7 ? 1 : 2);
            executar(QStringLiteral("UPDATE ItemCupomFiscal SET No_CupomFiscal = %1, No_Item = 1, Qt_Unidade = %2, "
                                    "Vl_UnitVenda = 5.899, %3, Cd_Abastecimento = %4 WHERE No_Item = %5")
                         .arg(numeroDoCupom)
                         .arg(litros)
                         .arg(fiscalDoItem)
                         .arg(a)
                         .arg(numero(QStringLiteral("SELECT MIN(No_Item) AS v FROM ItemCupomFiscal WHERE No_CupomFiscal = 1"))));
            if (n == 1) {
                pagar(numeroDoCupom, n, "600");
                pagar(numeroDoCupom, 20, "-10.10");
            } else {
                pagar(numeroDoCupom, n, total);
            }
            if (n == 6)
                oleo();
        }
        executar(QStringLiteral("DELETE FROM CupomFiscal WHERE No_CupomFiscal = 1"));
    }
    // Shop product 20 "OLEO 1L" at 30.00, bought at 20.00 on 01/03 (10 units),
    // 2 sold by coupon 8.
    void oleo()
    {
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, Vl_CustoMedio, "
                                "Qt_Estoque, No_Tipo, Cd_GrupoProduto, Cd_ContaMargemContribuicao) "
                                "VALUES (1, 20, 'OLEO 1L', 0, 20, 8, 1, 1, 202)"));
        cardex(1, 20, 10, 10, 20.0, 1);
        cardex(1, 20, 20, 2, 30.0);
        cupom(8, 60, 1);
        itemDeOleo(8, 2, QString::number(m_lancamentos), false);
        pagar(8, 8, QStringLiteral("60.00"));
    }
    // Registered on the printer and cancelled there: the grand total holds
    // it and the cancellations grow by it; no ledger entry, no receipt.
    void cupomCancelado()
    {
        cupom(9, 30, 2, true);
        itemDeOleo(9, 1, QStringLiteral("NULL"), true);
        m_cancelamentos += 30;
    }
    void itemDeOleo(int cupom, int quantidade, const QString& lancamento, bool excluido)
    {
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Cd_LancamentoCardex, Ic_Excluido) "
                                "VALUES (1, 1, %1, %2, 1, 20, %3, 30, %4, %5)")
                     .arg(cupom)
                     .arg(sql(31))
                     .arg(quantidade)
                     .arg(lancamento)
                     .arg(excluido ? 1 : 0));
        if (!excluido)
            executar(QStringLiteral("UPDATE ItemCupomFiscal SET %1 WHERE No_CupomFiscal = %2").arg(fiscalDoItem).arg(cupom));
    }
    // A settled sale of shift `caixa` carrying the printer's grand total and cancellations.
    void cupom(int numeroDoCupom, double total, int caixa, bool excluido = false)
    {
        m_grandeTotal += total;
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento, Hr_Emissao, Vl_TotalLiquido, Vl_Total, Vl_DescontoCF, Vl_DesAcr, Vl_IssRetido, "
                                "Vl_GTotal, Vl_Cancelamentos, Ic_CupomConcluido, Ic_Excluido, Tp_Venda, Cd_Caixa) VALUES "
                                "(1, 1, %1, %2, %2, '%3:00:00', %4, %4, 0, 0, 0, %5, %6, 1, %7, 20, %8)")
                     .arg(numeroDoCupom)
                     .arg(sql(31))
                     .arg(7 + numeroDoCupom, 2, 10, QLatin1Char('0'))
                     .arg(total, 0, 'f', 2)
                     .arg(m_grandeTotal, 0, 'f', 2)
                     .arg(m_cancelamentos + (excluido ? total : 0), 0, 'f', 2)
                     .arg(excluido ? 1 : 0)
                     .arg(caixa));
    }
    void pagar(int cupom, int recebimento, const QString& valor)
    {
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Dt_Lancamento, "
                                "Vl_Recebimento, Tp_DocDebito, Ic_Suprimento) VALUES (1, %1, %2, %3, 20, 0)")
                     .arg(recebimento)
                     .arg(sql(31), valor));
        executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Recebimento) VALUES (1, 1, %1, %2, %3)")
                     .arg(cupom)
                     .arg(sql(31))
                     .arg(recebimento));
    }
    void pagar(int cupom, int recebimento, const char* valor) { pagar(cupom, recebimento, QString::fromLatin1(valor)); }
    // A receivable paid on the day with 3.50 of interest, and the expense of
    // "ABC LTDA", invoice 123, "ALUGUEL" 800.00 on account 301.
    void contas()
    {
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Dt_Lancamento, Vl_Recebimento, "
                                "Vl_JurosRec, Vl_Amortizacao, No_DocDebito) VALUES (1, 30, '2027-03-31 10:00:00', 103.5, 3.5, 100, 0)"));
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (1001, 'ABC LTDA')"));
        executar(QStringLiteral("INSERT INTO TipoDespesa (Cd_Despesa, Nm_Despesa) VALUES (1, 'ALUGUEL')"));
        executar(QStringLiteral("INSERT INTO Despesa (Cd_PessoaUsuaria, No_Despesa, Cd_SeqDespesa, Cd_Fornecedor, No_Nota, "
                                "Cd_Despesa, Dt_Lancamento) VALUES (1, 1, 1, 1001, 123, 1, %1)")
                     .arg(sql(31)));
        executar(QStringLiteral("INSERT INTO ItemDespesa (Cd_SeqDespesa, No_ItemDespesa, Cd_ContaContabil, "
                                "Nm_HistoricoComplementar, Vl_Lancamento) VALUES (1, 1, 301, 'ALUGUEL', 800)"));
    }

    // March consolidated: every account posted in March, February's 900.00 on
    // 201 as its month before, the level accounts the sums of theirs.
    static QString marcoDoDia()
    {
        return QStringLiteral("1 1477.1 0 0|3 -800 0 0|10 258.3 0 0|20 1218.8 0 0|30 -800 0 0|101 3.5 0 0|"
                              "105 254.8 0 0|201 1198.8 900 0|202 20 0 0|301 -800 0 0");
    }
    // The worked day's postings, as "order account value history".
    static QString postagensDoDia()
    {
        return QStringLiteral("1 101 3.5 JUROS RECEBIDOS CLIENTES DIVERSOS|"
                              "6 201 1198.8 VENDA (PV:5,899 - CM:4,900 = MC:0,999 * QT:1.200,000) GASOLINA COMUM|"
                              "6 202 20 VENDA (PV:30,000 - CM:20,000 = MC:10,000 * QT:2,000) OLEO 1L|"
                              "8 105 254.8 SOBRAS (CM:4,900 * QT:52,000) GASOLINA COMUM|"
                              "10 301 -800 ABC LTDA-NF:123-ALUGUEL.");
    }

    QDateTime ultimoFechamento()
    {
        return ler(QStringLiteral("SELECT Dt_UltimoFechamento AS v FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1"))
            .paraData();
    }
    QStringList registros()
    {
        return linhas(QStringLiteral("SELECT Dt_FecDiario, Ds_Resultado FROM FecDiario"));
    }
    // Everything a closing of 31/03 writes, to compare before and after.
    QStringList estadoDoDia()
    {
        QStringList estado = registros() + postagens() + marco();
        estado << ultimoFechamento().toString(Qt::ISODate);
        estado += linhas(QStringLiteral("SELECT Cd_LancamentoCardex, No_Tipo, Qt_Unidade, Qt_Estoque FROM Cardex "
                                        "ORDER BY Cd_LancamentoCardex"));
        estado += linhas(QStringLiteral("SELECT Cd_Abastecimento, Qt_Litros, No_EncerranteFechamento FROM Abastecimento "
                                        "ORDER BY Cd_Abastecimento"));
        estado += linhas(QStringLiteral("SELECT No_Impressora, Dt_Movimento FROM MapaResumoECF ORDER BY No_Impressora, Dt_Movimento"));
        estado += linhas(QStringLiteral("SELECT Qt_Estoque FROM Produto ORDER BY Cd_Produto"));
        return estado;
    }

    // In a child process: the other back office on the parent's database,
    // its user company read, its connection closed.
    static void outraRetaguarda(BOSistema& s)
    {
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(s.ObVO());
        s.ObBOEmpresaUsuaria().setObBOSistema(&s);
        s.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        s.AbrirConexao(QStringLiteral("Tela"));
        s.ObBOEmpresaUsuaria().Consultar();
        s.FecharConexao(QStringLiteral("Tela"));
    }

    // A closing of 31/03 on `s`; its step reports as "n:P|F|-".
    bool fechar(BOSistema& s, QString& texto, QStringList* relatos = nullptr, bool ignorar = false)
    {
        FechamentoDoDia run(s);
        run.aoTerminarPasso = [&](const RelatoDoPasso& r) {
            if (relatos)
                *relatos << QStringLiteral("%1:%2").arg(r.numero).arg(
                    r.desfecho == DesfechoDoPasso::Passou ? 'P' : r.desfecho == DesfechoDoPasso::Falhou ? 'F' : '-');
        };
        return run.fecharDia(dia(31), ignorar, texto);
    }

private:
    double m_grandeTotal = 1000;
    double m_cancelamentos = 0;
};
