#pragma once

#include "BancoDoNegocio.h"

#include "../../../dataaccess/tests/db/LinhasDeProdutos.h"

#include "BOEmpresaUsuaria.h"
#include "DialetoSql.h"

#include <vector>

// The business database with user company 1 on the system object, product
// group 1 and nature 1, and the purchase items the ledger repair looks at.
class EstoqueDeTeste : public BancoDoNegocio {
protected:
    void preparar() override
    {
        // As the programs do: the user company works with the system object.
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        empresa().setCd_PessoaUsuaria(1);
        produtos::cadastrosBasicos(con());
    }

    db::Connection& con() { return sistema.ObVO().ConnectionDb(); }
    VOEmpresaUsuaria& empresa() { return sistema.ObBOEmpresaUsuaria().ObVO(); }

    void produto(int32_t codigo, double estoque, double custo = 0, double preco = 0, double credito = 0)
    {
        produtos::Produto p = produtos::produto(codigo, estoque);
        p.custoMedio = Currency::deDouble(custo);
        p.preco = Currency::deDouble(preco);
        p.credIcmsMedio = Currency::deDouble(credito);
        produtos::inserir(con(), p);
    }

    void regra(int32_t baixa, int32_t entrada, int fator, bool automatica = true)
    {
        produtos::inserirRegra(con(), 1, baixa, entrada, fator, automatica);
    }
    bool automatica(int32_t baixa, int32_t entrada)
    {
        return ler(produtos::sqlAutomatica(baixa, entrada)).paraLong() != 0;
    }

    double doProduto(int32_t codigo, const char* campo)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Produto WHERE Cd_Produto = %2")
                       .arg(QLatin1String(campo))
                       .arg(codigo))
            .paraDouble();
    }
    double estoque(int32_t codigo) { return doProduto(codigo, "Qt_Estoque"); }
    int contar(const QString& sqlDeContagem) { return ler(sqlDeContagem).paraLong(); }
    // Every field of a query's first row, to tell whether a row changed.
    std::vector<Variant> linha(const QString& sql)
    {
        db::Recordset rs;
        rs.Open(sql, &con(), db::adOpenStatic, db::adLockReadOnly);
        std::vector<Variant> campos;
        for (int i = 0; !rs.Eof() && i < rs.FieldCount(); ++i)
            campos.push_back(rs.Fields(i).Value());
        return campos;
    }
    int lancamentos(int32_t produto)
    {
        return contar(QStringLiteral("SELECT COUNT(*) AS v FROM Cardex WHERE Cd_Produto = %1").arg(produto));
    }
};
