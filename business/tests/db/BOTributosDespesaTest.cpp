#include "FinancasDeTeste.h"

#include "BOTributosDespesa.h"

namespace {

using teste::erroDe;

const QString semSituacao = QStringLiteral(") É obrigatório informar a situação tributária");
const QString semValor = QStringLiteral(") É obrigatório informar o valor do item");
const QString invalido = QStringLiteral(") Código de situação tributária inválido");

QString exigeAliquota(const char* codigo)
{
    return QStringLiteral(") Alíquota de ICMS inválida , para situação tributária:") + QLatin1String(codigo)
           + QStringLiteral(" é obrigatório informar a alíquota de ICMS");
}
QString semAliquota(const char* codigo)
{
    return QStringLiteral(") Alíquota de ICMS inválida, para situação tributária:") + QLatin1String(codigo)
           + QStringLiteral(" NÃO existe alíquota de ICMS");
}

// Expense 3 of company 1, its tax lines on CFOP 5102, held by `linha`.
class BOTributosDespesaTest : public FinancasDeTeste {
protected:
    void preparar() override
    {
        FinancasDeTeste::preparar();
        despesa(3, 33, "100");
        linha.setObBOSistema(&sistema);
    }
    void preencher(const QString& situacao, const char* aliquota, const char* total = "100")
    {
        VOTributosDespesa& vo = linha.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Despesa = 3;
        vo.Cd_Cfop = 5102;
        vo.No_SitTributaria = situacao;
        vo.Tx_Icms = Currency::deTextoSql(QLatin1String(aliquota));
        vo.Vl_TotalItem = Currency::deTextoSql(QLatin1String(total));
        vo.Vl_Icms = Currency::deInteiro(7);
    }
    QStringList guardadas()
    {
        return linhas(QStringLiteral("SELECT No_SitTributaria, Tx_Icms, Vl_Icms FROM TributosDespesa"),
                      [](db::Recordset& rs) {
                          return QStringLiteral("%1/%2/%3")
                              .arg(rs.valor(QStringLiteral("No_SitTributaria")).paraString())
                              .arg(rs.valor(QStringLiteral("Tx_Icms")).paraCurrency().paraDouble(), 0, 'f', 2)
                              .arg(rs.valor(QStringLiteral("Vl_Icms")).paraCurrency().paraDouble(), 0, 'f', 2);
                      });
    }

    BOTributosDespesa linha;
};

// The situation is rewritten as its code before it is judged, and the
// record keeps the rewritten code whatever the verdict; queries and deletes
// judge the key alone and rewrite nothing.
TEST_F(BOTributosDespesaTest, RegrasECodigoReescrito)
{
    struct Caso {
        const char* situacao;
        const char* aliquota;
        const char* total;
        Tp_EdicaoEnum edicao;
        QStringList itens;
        const char* codigo;  // the record's code afterwards
    };
    const Caso casos[] = {
        {"10", "0", "100", teste::Inclusao, {exigeAliquota("010")}, "010"},
        {"40", "0", "100", teste::Inclusao, {}, "040"},
        {"40", "17", "100", teste::Inclusao, {semAliquota("040")}, "040"},
        {"90", "0", "100", teste::Inclusao, {}, "090"},
        {"190", "12.5", "100", teste::Alteracao, {}, "190"},
        {"290", "-3", "100", teste::Omitido, {}, "290"},
        {"080", "0", "100", teste::Inclusao, {invalido}, "080"},
        {"180", "17", "100", teste::Inclusao, {invalido}, "180"},
        {"031", "0", "100", teste::Inclusao, {invalido}, "031"},
        {"1000", "18", "100", teste::Inclusao, {invalido}, "1000"},
        {"-10", "18", "100", teste::Inclusao, {invalido}, "-010"},
        {"", "0", "100", teste::Inclusao, {semSituacao, exigeAliquota("000")}, "000"},
        {"   ", "0", "100", teste::Inclusao, {exigeAliquota("000")}, "000"},
        {"abc", "18", "100", teste::Inclusao, {}, "000"},
        {" 1\t0\n", "18", "100", teste::Inclusao, {}, "010"},
        {"59.5x", "5", "100", teste::Inclusao, {semAliquota("060")}, "060"},
        {"999", "0", "0", teste::Consulta, {}, "999"},
        {"999", "0", "0", teste::Exclusao, {}, "999"},
        {"010", "0", "0", teste::Alteracao, {semValor, exigeAliquota("010")}, "010"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "'" << c.situacao << "' " << c.aliquota);
        preencher(QString::fromUtf8(c.situacao), c.aliquota, c.total);
        teste::esperarValidacao(linha, "BOTributosDespesa", c.edicao, c.itens);
        EXPECT_EQ(linha.ObVO().No_SitTributaria, QLatin1String(c.codigo));
    }
}

// The key fields, on every edit type.
TEST_F(BOTributosDespesaTest, ChaveExigidaEmTodaEdicao)
{
    linha.ObVO().No_SitTributaria = QStringLiteral("040");
    teste::esperarValidacao(linha, "BOTributosDespesa", teste::Exclusao,
                            {QStringLiteral(") É obrigatório informar o código da pessoa usuária"),
                             QStringLiteral(") É obrigatório informar o número da despesa"),
                             QStringLiteral(") É obrigatório informar o codigo fiscal de operação")});
}

// A rate-free line is found by its key like any other: read, changed,
// saved again as an update, deleted.
TEST_F(BOTributosDespesaTest, LinhaSemAliquotaEncontradaPelaChave)
{
    preencher(QStringLiteral("40"), "0");
    linha.Incluir();
    EXPECT_EQ(guardadas(), QStringList{"040/0.00/7.00"});

    BOTributosDespesa outra;
    outra.setObBOSistema(&sistema);
    outra.ObVO() = linha.ObVO();
    outra.ObVO().Vl_Icms = Currency();
    outra.Consultar();
    EXPECT_EQ(outra.ObVO().Vl_Icms, Currency::deInteiro(7));

    outra.ObVO().Vl_Icms = Currency::deInteiro(9);
    outra.Alterar();
    EXPECT_EQ(guardadas(), QStringList{"040/0.00/9.00"});

    outra.ObVO().Vl_Icms = Currency::deInteiro(11);
    EXPECT_EQ(outra.Salvar(), Tp_EdicaoAlteracao);
    EXPECT_EQ(guardadas(), QStringList{"040/0.00/11.00"});

    outra.Excluir();
    EXPECT_TRUE(guardadas().isEmpty());
}

}  // namespace
