#pragma once

#include "BancoDoNegocio.h"

#include "BOEmpresaUsuaria.h"
#include "BOFecDiario.h"
#include "BOLmc.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "VOEmpresaUsuaria.h"

#include <QStringList>

#include <map>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

// A worked fuel-book day: company 1 (loss and gain limit 0.6%, last closed
// day 30/03/2027, the clock on 02/04/2027) sells fuel 10 "GASOLINA COMUM" at
// 5.899 from pipe system 1 (pending difference +200) with tank 1 (15,000 l,
// strapping volumes 10,052 and 10,061 around 10,060) and nozzles 1, 2 and 3.
// The 30/03 page (number 40) closes 6,200 l in tank "1" with totalisers
// 10,000, 20,000 and 30,000, and the pipe system's 30/03 row holds 6,200.
// On 31/03 invoice 4567 delivers 5,000 l at 4.90 into tank 1; nozzle 1 sells
// 100, 150 and 250 l, nozzle 2 200 and 200 around a 20 l calibration, nozzle
// 3 150 and 150, each at 5.899 a litre, and the ledger holds the purchase and
// one kind-20 entry per sale, each named by its invoice or coupon item; the
// product's stock stands at 10,000.
class DiaDoLivroDeTeste : public BancoDoNegocio {
protected:
    // A March day past 31 runs on into April.
    static QDateTime dia(int d, int mes = 3) { return Data::civil(QDate(2027, mes, 1).addDays(d - 1)); }
    static QString sql(int d, int mes = 3) { return DialetoSql::date(dia(d, mes)); }

    void preparar() override
    {
        m_relogio = std::make_unique<RelogioFalso>(Data::civil(QDate(2027, 4, 2), QTime(9, 0)));
        empresa(1);
        executar(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'GERAL')"));
        combustivel(1, 10, QStringLiteral("GASOLINA COMUM"));
        executar(QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) VALUES "
                                "(1, 10, 1000), (1, 100, 9964), (1, 101, 9975), (1, 102, 10052), (1, 103, 10061), "
                                "(1, 200, 14990)"));
        sistemaDeTubulacao(1, 1, 10, 200);
        tanque(1, 1, 1, 10, 1, 15000);
        for (int bico = 1; bico <= 3; ++bico)
            executar(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, De_EnderecoLogicoBico, "
                                    "Cd_SisTubulacao, Cd_Produto) VALUES (1, %1, '0%1', 1, 10)")
                         .arg(bico));
        paginaAnterior(1, 10, 40, 6200, {10000, 20000, 30000});
        estoqueAnterior(1, 1, 10, 6200);
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, Cd_TipoNF, "
                                "Dt_Emissao, Dt_Entrega) VALUES (1, 1, 4567, 7, 1, %1, %1)")
                     .arg(sql(31)));
        executar(QStringLiteral("INSERT INTO Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, "
                                "Qt_UnidadeDescarga) VALUES (1, 1, 1, 10, 5000)"));
        cardex(1, 10, 10, 5000, 4.90);
        // The invoice and the coupon items name their ledger rows, which
        // keeps them through the rewrite's removal of unreferenced rows.
        executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_LancamentoCardex) "
                                "VALUES (1, 1, 1, %1)")
                     .arg(m_lancamentos));
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao) "
                                "VALUES (1, 1, 1, %1)")
                     .arg(sql(31)));
        const struct {
            int bico;
            double litros;
            double encerrante;
            bool afericao;
        } vendas[] = {{1, 100, 10100, false}, {2, 200, 20200, false}, {3, 150, 30150, false},
                      {1, 150, 10250, false}, {2, 20, 20220, true},   {1, 250, 10500, false},
                      {2, 200, 20420, false}, {3, 150, 30300, false}};
        int hora = 7;
        for (const auto& v : vendas) {
            abastecimento(1, v.bico, dia(31), hora++, v.litros, 5.899, v.encerrante, v.afericao);
            if (v.afericao)
                continue;
            cardex(1, 10, 20, v.litros, 5.899);
            executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                    "Dt_Emissao, No_Item, Cd_Produto, Cd_LancamentoCardex) VALUES (1, 1, 1, %1, %2, 10, %2)")
                         .arg(sql(31))
                         .arg(m_lancamentos));
        }
        executar(QStringLiteral("UPDATE Produto SET Qt_Estoque = 10000 WHERE Cd_Produto = 10"));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar();
    }

public:
    // The cases of a table change the day through these.
    void executar(const QString& comando) { BancoDoNegocio::executar(comando); }

    // The database is created with company 1; another is added.
    void empresa(int32_t codigo)
    {
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) SELECT %1 WHERE NOT EXISTS "
                                "(SELECT 1 FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = %1)")
                     .arg(codigo));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_MaxPerdaSobra = 0.6, Dt_UltimoFechamento = %2, "
                                "Dt_InicialContEstoque = %3 WHERE Cd_PessoaUsuaria = %1")
                     .arg(codigo)
                     .arg(sql(30), DialetoSql::date(dia(1, 1))));
    }
    void combustivel(int32_t empresa, int32_t produto, const QString& nome)
    {
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, "
                                "Vl_CustoMedio, Qt_Estoque, No_Tipo, Cd_GrupoProduto) VALUES (%1, %2, '%3', 1, 4.90, 0, 1, 1)")
                     .arg(empresa)
                     .arg(produto)
                     .arg(nome));
    }
    void sistemaDeTubulacao(int32_t empresa, int codigo, int32_t produto, double diferenca)
    {
        executar(QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto, Qt_Diferenca) "
                                "VALUES (%1, %2, %3, %4)")
                     .arg(empresa)
                     .arg(codigo)
                     .arg(produto)
                     .arg(diferenca));
    }
    void tanque(int32_t empresa, int numero, int sistemaDeTubulacao, int32_t produto, int medida, double capacidade)
    {
        executar(QStringLiteral("INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_SisTubulacao, Cd_Produto, "
                                "Tp_MedidaTanque, Qt_Capacidade) VALUES (%1, %2, %3, %4, %5, %6)")
                     .arg(empresa)
                     .arg(numero)
                     .arg(sistemaDeTubulacao)
                     .arg(produto)
                     .arg(medida)
                     .arg(capacidade));
    }
    // The 30/03 page: one closing column "1" and nozzles 1 to 3 on tank "1".
    void paginaAnterior(int32_t empresa, int32_t produto, int pagina, double fechamento,
                        const std::vector<double>& encerrantes)
    {
        QString colunas, valores;
        for (size_t i = 0; i < encerrantes.size(); ++i) {
            colunas += QStringLiteral(", No_Bico%1, No_EncFec%1, No_Tanque%1").arg(i + 1);
            valores += QStringLiteral(", %1, %2, '1'").arg(i + 1).arg(encerrantes[i], 0, 'f', 3);
        }
        executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina, Nm_EstFecTanq1, "
                                "Qt_EstFecTanq1, Qt_TotEstFechamento, Qt_EstoqueFechamento%1) VALUES (%2, %3, %4, %5, "
                                "'1', %6, %6, %6%7)")
                     .arg(colunas)
                     .arg(empresa)
                     .arg(produto)
                     .arg(sql(30))
                     .arg(pagina)
                     .arg(fechamento)
                     .arg(valores));
    }
    void estoqueAnterior(int32_t empresa, int sistemaDeTubulacao, int32_t produto, double estoque)
    {
        executar(QStringLiteral("INSERT INTO EstoqueSisTubulacao (Cd_PessoaUsuaria, Dt_Estoque, Cd_SisTubulacao, "
                                "Cd_Produto, Qt_EstoqueAnt, Qt_Entradas, Qt_Sobras, Qt_Saidas, Qt_Perdas, Qt_Estoque, "
                                "Fl_CalcFecDiario) VALUES (%1, %2, %3, %4, 0, 0, 0, 0, 0, %5, 0)")
                     .arg(empresa)
                     .arg(sql(30))
                     .arg(sistemaDeTubulacao)
                     .arg(produto)
                     .arg(estoque));
    }
    // A ledger row with the running stock after it, as the ledger keeps it
    // (fuel 10 from its 6,200 of 30/03, any other product from 0).
    void cardex(int32_t empresa, int32_t produto, int tipo, double quantidade, double unitario, int d = 31)
    {
        ++m_lancamentos;
        double& saldo = m_saldos.try_emplace(produto, produto == 10 ? 6200.0 : 0.0).first->second;
        saldo += tipo < 20 ? quantidade : -quantidade;
        executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                                "No_Tipo, Qt_Unidade, Vl_Unitario, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio) VALUES "
                                "(%1, %2, %3, %4, %5, %6, %7, %8, %7, 0)")
                     .arg(empresa)
                     .arg(m_lancamentos)
                     .arg(produto)
                     .arg(sql(d))
                     .arg(tipo)
                     .arg(quantidade)
                     .arg(unitario)
                     .arg(saldo, 0, 'f', 4));
    }
    void abastecimento(int32_t empresa, int bico, const QDateTime& quando, int hora, double litros, double preco,
                       double encerrante, bool afericao)
    {
        ++m_abastecimentos;
        executar(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, "
                                "Dt_Termino, Qt_Litros, Vl_Preco, Vl_Total, Ic_Afericao, No_EncerranteFechamento, "
                                "No_Contador) VALUES (%1, %2, '0%3', '%4', %5, %6, %7, %8, %9, %2)")
                     .arg(empresa)
                     .arg(m_abastecimentos)
                     .arg(bico)
                     .arg(quando.date().toString(Qt::ISODate) + QStringLiteral(" %1:00:00").arg(hora, 2, 10, QLatin1Char('0')))
                     .arg(litros)
                     .arg(preco)
                     .arg(litros * preco, 0, 'f', 4)
                     .arg(afericao ? 1 : 0)
                     .arg(encerrante, 0, 'f', 3));
    }

protected:
    double numero(const QString& consulta) { return ler(consulta).paraDouble(); }

    // The day's book generated by the day closing of company 1.
    bool incluir(QString& texto, int d = 31)
    {
        BOFecDiario fechamento;
        fechamento.setObBOSistema(&sistema);
        fechamento.ObVO().Cd_PessoaUsuaria = 1;
        fechamento.ObVO().Dt_FecDiario = dia(d);
        return fechamento.IncluirLmc(false, texto);
    }
    // Fuel 10's page of the day.
    VOLMC pagina(int32_t empresa = 1, int d = 31)
    {
        BOLmc lmc;
        lmc.setObBOSistema(&sistema);
        lmc.ObVO().Cd_PessoaUsuaria = empresa;
        lmc.ObVO().Cd_Produto = 10;
        lmc.ObVO().Dt_Lmc = dia(d);
        lmc.Consultar(false);
        return lmc.ObVO();
    }

    // The rows of a query, each as its fields joined by blanks (money as
    // its SQL text, a Null as "Null").
    QStringList linhas(const QString& consulta)
    {
        db::Recordset rs;
        rs.Open(consulta, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList lista;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campos;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const Variant v = rs.Fields(i).Value();
                campos << (v.ehNull()                      ? QStringLiteral("Null")
                           : v.tipo() == VarType::Currency ? v.paraCurrency().paraTextoSql()
                                                           : v.paraString());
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
    // March's consolidated rows: account, month, the two months before.
    QStringList marco()
    {
        return linhas(QStringLiteral("SELECT Cd_ContaContabil, Vl_Resultado, Vl_Resultado01, Vl_Resultado02 "
                                     "FROM LanContaContabilConsolidado WHERE No_Ano = 2027 AND No_Mes = 3 "
                                     "ORDER BY Cd_ContaContabil"));
    }


    std::unique_ptr<RelogioFalso> m_relogio;
    int m_lancamentos = 0;
    std::map<int32_t, double> m_saldos;
    int m_abastecimentos = 0;
};
