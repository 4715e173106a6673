#include "DiaDoLivroDeTeste.h"

#include "BOConciliacaoEstoqueSisTubulacao.h"
#include "BOConciliacaoEstoqueTanques.h"
#include "BOSisTubulacao.h"
#include "VariavelDeAmbiente.h"

#include <optional>

namespace {

// The worked day with tank 1 on a strapping table of decimal volumes
// (8.150,2, 8.204,6 and 8.251,3 around the measure), its pipe system with
// nothing pending and a book stock of 8.171 l on 31/03; the tank measured
// at 8.204,6 l that evening and reconciled as the reconciliation screen
// stores it; 53,7 l sold on 01/04; the book of 31/03, 01/04 and 02/04.
class MedidaComDecimais : public DiaDoLivroDeTeste {
protected:
    void preparar() override
    {
        DiaDoLivroDeTeste::preparar();
        executar(QStringLiteral("UPDATE SisTubulacao SET Qt_Diferenca = 0"));
        executar(QStringLiteral("DELETE FROM MedidaTanque WHERE Tp_MedidaTanque = 1"));
        executar(QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) VALUES "
                                "(1, 10, 1000.5), (1, 100, 8150.2), (1, 101, 8204.6), (1, 102, 8251.3), "
                                "(1, 200, 14990.7)"));
        // 30/03 closed at 4.371 l, 31/03 receives 5.000 and sells 1.200.
        executar(QStringLiteral("UPDATE EstoqueSisTubulacao SET Qt_Estoque = 4371"));
        executar(QStringLiteral("UPDATE Lmc SET Qt_EstFecTanq1 = 4371, Qt_TotEstFechamento = 4371, "
                                "Qt_EstoqueFechamento = 4371"));
        abastecimento(1, 1, dia(32), 8, 53.7, 5.899, 10553.7, false);
        cardex(1, 10, 20, 53.7, 5.899, 32);
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao) "
                                "VALUES (1, 1, 2, %1)")
                     .arg(sql(32)));
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Cd_LancamentoCardex) VALUES (1, 1, 2, %1, %2, 10, %2)")
                     .arg(sql(32))
                     .arg(m_lancamentos));
    }

    // The measure, the books, and every figure they left, one line per
    // field: "table row field=value", numbers to their last digit.
    QStringList cenario()
    {
        QStringList campos = conciliar(8204.6f);
        campos << camposDe(QStringLiteral("Pendente"), QStringLiteral("SELECT Qt_Diferenca FROM SisTubulacao"));
        for (int d = 31; d <= 33; ++d) {
            QString texto;
            EXPECT_TRUE(incluir(texto, d)) << d << ": " << texto.toStdString();
        }
        for (const auto& [tabela, consulta] : {
                 std::pair{"Lmc", "SELECT * FROM Lmc ORDER BY Dt_Lmc"},
                 std::pair{"SisTubulacao", "SELECT Cd_SisTubulacao, Qt_Diferenca FROM SisTubulacao"},
                 std::pair{"ConciliacaoEstoqueTanques", "SELECT * FROM ConciliacaoEstoqueTanques"},
                 std::pair{"ConciliacaoEstoqueSisTubulacao", "SELECT * FROM ConciliacaoEstoqueSisTubulacao"},
                 std::pair{"Cardex", "SELECT Dt_Emissao, No_Tipo, Nm_Doc, Qt_Unidade, Cd_SisTubulacao FROM Cardex "
                                     "WHERE No_Tipo IN (11, 14, 21, 24) ORDER BY Cd_LancamentoCardex"},
                 std::pair{"EstoqueSisTubulacao", "SELECT * FROM EstoqueSisTubulacao ORDER BY Dt_Estoque"},
             })
            campos << camposDe(QLatin1String(tabela), QLatin1String(consulta));
        return campos;
    }

private:
    // As the reconciliation screen takes it: the day's pipe-system stock
    // computed, the reading stored, each pipe system's difference kept as
    // its pending one and recorded; the differences' fields as the screen
    // shows them.
    QStringList conciliar(float litros)
    {
        BOLmc lmc;
        lmc.setObBOSistema(&sistema);
        lmc.ObVO().Cd_PessoaUsuaria = 1;
        QString resultado;
        EXPECT_TRUE(lmc.CalcularEstoqueSistemaTubulacao(false, false, resultado, nullptr)) << resultado.toStdString();
        BOConciliacaoEstoqueTanques medida;
        medida.setObBOSistema(&sistema);
        VOConciliacaoEstoqueTanques& vo = medida.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Dt_Conciliacao = dia(31).addSecs(20 * 3600);
        vo.setNo_Tanque(1);
        vo.Qt_Estoque = litros;
        medida.Incluir();
        db::Recordset rs = medida.DiferencasRs();
        const QStringList diferencas = camposDe(QStringLiteral("DiferencasRs"), rs);
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const auto codigo = static_cast<uint8_t>(rs.valor(QStringLiteral("Cd_SisTubulacao")).paraLong());
            const double diferenca = rs.valor(QStringLiteral("Qt_Diferenca")).paraDouble();
            BOSisTubulacao pendente;
            pendente.setObBOSistema(&sistema);
            pendente.ObVO().Cd_PessoaUsuaria = 1;
            pendente.ObVO().Cd_SisTubulacao = codigo;
            pendente.Consultar(false);
            pendente.ObVO().Qt_Diferenca = diferenca;
            pendente.Alterar();
            BOConciliacaoEstoqueSisTubulacao conciliacao;
            conciliacao.setObBOSistema(&sistema);
            conciliacao.ObVO().Cd_PessoaUsuaria = 1;
            conciliacao.ObVO().setCd_SisTubulacao(codigo);
            conciliacao.ObVO().Dt_Conciliacao = vo.Dt_Conciliacao;
            conciliacao.ObVO().Qt_Diferenca = static_cast<float>(diferenca);
            conciliacao.Incluir();
        }
        return diferencas;
    }

    QStringList camposDe(const QString& tabela, const QString& consulta)
    {
        db::Recordset rs;
        rs.Open(consulta, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        return camposDe(tabela, rs);
    }
    // Fields by their names in lower case: PostgreSQL gives a name of the
    // query's own in that case, and they are read regardless of it.
    static QStringList camposDe(const QString& tabela, db::Recordset& rs)
    {
        QStringList campos;
        for (int linha = 1; !rs.Eof(); rs.MoveNext(), ++linha)
            for (int i = 0; i < rs.FieldCount(); ++i)
                campos << QStringLiteral("%1 %2 %3=%4").arg(tabela).arg(linha).arg(rs.Fields(i).Name().toLower(),
                                                                                  texto(rs.Fields(i).Value()));
        return campos;
    }

    static QString texto(const Variant& v)
    {
        if (v.ehNull())
            return QStringLiteral("Null");
        if (v.tipo() == VarType::Single || v.tipo() == VarType::Double)
            return QString::number(v.paraDouble(), 'g', 17);
        return v.paraString();
    }
};

// The same scenario on the other engine's database, in the running test.
class NoOutroMotor final : public MedidaComDecimais {
public:
    std::optional<QStringList> cenarioNoOutroMotor()
    {
        if (!banco.disponivel())
            return std::nullopt;
        SetUp();
        const QStringList campos = cenario();
        TearDown();
        return campos;
    }

private:
    void TestBody() override {}
};

// The measure and the difference are single precision: each engine gives
// back the same float, so the reconciliation and the pages agree field by
// field; the tank closes on its strapping volume on the reconciled day and
// the day after, and the sale's day books the gap to the volume below.
TEST_F(MedidaComDecimais, OsDoisMotoresGravamOsMesmosLivros)
{
    const QStringList aqui = cenario();
    const struct {
        int dia;
        double fechamento;
        double perdasSobras;
    } paginas[] = {{31, 8204.6, 8204.6 - 8171}, {32, 8150.2, 8150.2 - (8204.6 - 53.7)}, {33, 8150.2, 0}};
    for (const auto& p : paginas) {
        SCOPED_TRACE(p.dia);
        const VOLMC lida = pagina(1, p.dia);
        EXPECT_DOUBLE_EQ(lida.Qt_EstFecTanq1, p.fechamento);
        EXPECT_DOUBLE_EQ(lida.Qt_EstoqueFechamento, p.fechamento);
        EXPECT_NEAR(lida.Qt_PerdasSobras, p.perdasSobras, 1e-9);
    }

    const teste::VariavelDeAmbiente motor("VEXO_TEST_BD", teste::emPostgreSQL() ? QStringLiteral("sqlite")
                                                                               : QStringLiteral("postgresql"));
    NoOutroMotor outro;
    const std::optional<QStringList> la = outro.cenarioNoOutroMotor();
    if (!la)
        GTEST_SKIP() << "the other engine is not reachable";
    ASSERT_EQ(la->size(), aqui.size());
    for (qsizetype i = 0; i < aqui.size(); ++i)
        EXPECT_EQ(la->at(i).toStdString(), aqui[i].toStdString());
}

}  // namespace
