#include "MesDoSintegra.h"

#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Data.h"
#include "DialetoSql.h"
#include "PostoComCaixa.h"
#include "Recordset.h"

#include "Escala.h"

const QDate MesDoSintegra::primeiro(2024, 3, 1);

int MesDoSintegra::dias()
{
    return Escala::de(31, 2);
}

QDateTime MesDoSintegra::dia(int d)
{
    return Data::civil(primeiro.addDays(d));
}

void MesDoSintegra::escrever(db::Connection& conexao)
{
    CriadorBanco(Catalogo::padrao()).criar(conexao);
    TamanhoDoPosto tamanho;
    tamanho.notasFiscais = true;
    TamanhoDoCaixa caixa;
    caixa.faturamento.contasPorDia = 10;
    PostoComCaixa posto(conexao, empresa, tamanho, caixa);
    posto.cadastrar();
    posto.escreverDias(primeiro, dias());
    conexao.Execute(QStringLiteral("UPDATE ItemCupomFiscal SET No_TribIcms = '6' WHERE No_TribIcms IS NULL"));
    // The month closed, as the initial edition wants it, so the stock of its
    // last day is taken as closed.
    conexao.Execute(
        QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(dia(dias() - 1))));
    // The stock preparation reads the ledger's counter, which the station's
    // maker leaves to the programs.
    db::Recordset contador;
    contador.Open(QStringLiteral("SELECT No_Sequencial FROM SequenciadorGeral "
                                 "WHERE Nm_Atributo = 'Cd_LancamentoCardex'"),
                  &conexao, db::adOpenStatic, db::adLockReadOnly);
    if (contador.Eof())
        conexao.Execute(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) "
                                       "SELECT 'Cd_LancamentoCardex', COALESCE(MAX(Cd_LancamentoCardex), 0) FROM Cardex"));
    PostoDeBancada::atualizarEstatisticas(conexao);
}
