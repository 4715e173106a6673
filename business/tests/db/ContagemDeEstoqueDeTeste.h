#pragma once

#include "EstoqueDeTeste.h"

#include "../AndamentoGravado.h"
#include "BOCardex.h"
#include "Data.h"
#include "RelogioFalso.h"

// The stock database with the clock standing at 05/03/2024 14:07:09 and
// purchases posted through the stock ledger as the back office posts them.
class ContagemDeEstoqueDeTeste : public EstoqueDeTeste {
protected:
    void SetUp() override
    {
        EstoqueDeTeste::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (2, 'BEBIDAS')"));
    }

    // A product of the group under a name, with its price and an opening
    // stock at an average cost (its initial figures and its current ones).
    void produtoNomeado(int32_t codigo, const QString& nome, int grupo = 1, double preco = 0, double estoque = 0,
                        double custo = 0)
    {
        produto(codigo, estoque, custo, preco);
        executar(QStringLiteral("UPDATE Produto SET Nm_Produto = %1, Cd_GrupoProduto = %2, Qt_EstoqueInicial = %3,"
                                " Vl_CustoMedioInicial = %4, Vl_CredIcmsMedioInicial = 0 WHERE Cd_Produto = %5")
                     .arg(DialetoSql::de(teste::motorEmTeste()).text(nome), QString::number(grupo),
                          DialetoSql::number(estoque), DialetoSql::number(custo), QString::number(codigo)));
    }

    // Stock found over, posted through the ledger as the back office posts it.
    void sobra(int32_t codigo, double quantidade, const QDateTime& dia = produtos::dia(1))
    {
        BOCardex cardex;
        cardex.setObBOSistema(&sistema);
        VOCardex& vo = cardex.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Produto = codigo;
        vo.Dt_Emissao = dia;
        vo.setNm_Doc(QStringLiteral("ENTRADA INVEN"));
        vo.No_Tipo = Sobras;
        vo.Qt_Unidade = quantidade;
        cardex.Incluir(true);
    }

    // The consolidated rows of a day as "product: stock cost", by product; "-"
    // for Null.
    QStringList consolidado(const QDateTime& dia)
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM EstoqueConsolidado WHERE Dt_Referencia = %1 ORDER BY Cd_Produto")
                    .arg(DialetoSql::date(dia)),
                &con(), db::adOpenStatic, db::adLockReadOnly);
        const auto texto = [&](const char* campo) {
            const Variant v = rs.valor(QLatin1String(campo));
            return v.ehNull() ? QStringLiteral("-") : QString::number(v.paraDouble());
        };
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1: %2 %3")
                     .arg(rs.valor(QStringLiteral("Cd_Produto")).paraLong())
                     .arg(texto("Qt_Estoque"), texto("Vl_CustoMedio"));
        return r;
    }

    BOEmpresaUsuaria& empresaDoSistema() { return sistema.ObBOEmpresaUsuaria(); }

    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(14, 7, 9))};
    AndamentoGravado andamento;
};
