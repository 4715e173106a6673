#pragma once

#include "DiaDoLivroDeTeste.h"

#include "BOFecDiario.h"
#include "Enumeracoes.h"
#include "FechamentoDoDia.h"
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
    void preparar() override
    {
        DiaDoLivroDeTeste::preparar();
        for (const char* conta : {"1, 1, Null, Null", "10, 1, 1, Null", "105, 1, 1, 5", "20, 1, 2, Null",
                                  "201, 1, 2, 1"})
            executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, "
                                    "Cd_Nivel2, Cd_Nivel3) VALUES (1, %1)")
                         .arg(QLatin1String(conta)));
        executar(QStringLiteral("UPDATE Produto SET Cd_ContaMargemContribuicao = 201 WHERE Cd_Produto = 10"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_ContaPerdaEvaporacao = 105, Cd_AtividadeEconomica = '47' "
                                "WHERE Cd_PessoaUsuaria = 1"));
        executar(QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                                "Ic_VendeCombustiveis) VALUES ('47', 'Posto', 1)"));
        executar(QStringLiteral("INSERT INTO LanContaContabilConsolidado (Cd_PessoaUsuaria, Cd_ContaContabil, No_Ano, "
                                "No_Mes, Vl_Resultado) VALUES (1, 201, 2027, 2, 900)"));
        executar(QStringLiteral("UPDATE NotaEntrada SET Ic_Concluido = 1"));
        cuponsDasVendas();
        sistema.ObBOEmpresaUsuaria().Consultar();
        QString texto;
        BOFecDiario livro;
        livro.setObBOSistema(&sistema);
        livro.ObVO().Cd_PessoaUsuaria = 1;
        livro.ObVO().Dt_FecDiario = dia(31);
        if (!livro.IncluirLmc(false, texto))
            ADD_FAILURE() << texto.toStdString();
    }

    // Item n of coupon 1 becomes item 1 of coupon n, with its dispensing
    // (the calibration, dispensing 5, has none), paid in cash in shift A.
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
        double grandeTotal = 1000;
        const int abastecimentos[] = {1, 2, 3, 4, 6, 7, 8};
        for (int n = 1; n <= 7; ++n) {
            const int a = abastecimentos[n - 1];
            const double litros = numero(QStringLiteral("SELECT Qt_Litros AS v FROM Abastecimento WHERE Cd_Abastecimento = %1").arg(a));
            const QString total = QString::number(litros * 5.899, 'f', 2);
            grandeTotal += total.toDouble();
            executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                    "Dt_Movimento, Hr_Emissao, Vl_TotalLiquido, Vl_Total, Vl_DescontoCF, Vl_DesAcr, Vl_IssRetido, Vl_GTotal, "
                                    "Vl_Cancelamentos, Ic_CupomConcluido, Ic_Excluido, Tp_Venda, Cd_Caixa) VALUES (1, 1, %1, %2, %2, "
                                    "'%3:00:00', %4, %4, 0, 0, 0, %5, 0, 1, 0, 20, 1)")
                         .arg(n + 1)
                         .arg(sql(31))
                         .arg(8 + n, 2, 10, QLatin1Char('0'))
                         .arg(total)
                         .arg(grandeTotal, 0, 'f', 2));
            executar(QStringLiteral("UPDATE ItemCupomFiscal SET No_CupomFiscal = %1, No_Item = 1, Qt_Unidade = %2, "
                                    "Vl_UnitVenda = 5.899, Tx_Icms = 17, Cd_Abastecimento = %3 WHERE No_Item = %4")
                         .arg(n + 1)
                         .arg(litros)
                         .arg(a)
                         .arg(numero(QStringLiteral("SELECT MIN(No_Item) AS v FROM ItemCupomFiscal WHERE No_CupomFiscal = 1"))));
            executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Dt_Lancamento, "
                                    "Vl_Recebimento, Tp_DocDebito, Ic_Suprimento) VALUES (1, %1, %2, %3, 20, 0)")
                         .arg(n)
                         .arg(sql(31), total));
            executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                    "Dt_Emissao, No_Recebimento) VALUES (1, 1, %1, %2, %3)")
                         .arg(n + 1)
                         .arg(sql(31))
                         .arg(n));
        }
        executar(QStringLiteral("DELETE FROM CupomFiscal WHERE No_CupomFiscal = 1"));
    }

    QStringList linhas(const QString& consulta)
    {
        db::Recordset rs;
        rs.Open(consulta, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList lista;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campos;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const Variant v = rs.Fields(i).Value();
                campos << (v.tipo() == VarType::Currency ? v.paraCurrency().paraTextoSql() : v.paraString());
            }
            lista << campos.join(QLatin1Char(' '));
        }
        return lista;
    }
    // "order account value history" of the day's flagged postings.
    QStringList postagens()
    {
        return linhas(QStringLiteral("SELECT No_OrdemLancFecDiario, Cd_ContaContabil, Vl_Lancamento, Nm_Historico "
                                     "FROM LanContaContabil WHERE Fl_IncluidoPorFecDiario <> 0 AND Dt_Lancamento = %1 "
                                     "ORDER BY No_OrdemLancFecDiario, Cd_ContaContabil")
                           .arg(sql(31)));
    }
    QStringList marco()
    {
        return linhas(QStringLiteral("SELECT Cd_ContaContabil, Vl_Resultado, Vl_Resultado01, Vl_Resultado02 "
                                     "FROM LanContaContabilConsolidado WHERE No_Ano = 2027 AND No_Mes = 3 "
                                     "ORDER BY Cd_ContaContabil"));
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
};
