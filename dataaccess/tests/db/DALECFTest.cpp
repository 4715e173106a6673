#include "BancoComCatalogo.h"

#include "Criptografia.h"
#include "Currency.h"
#include "DALECF.h"
#include "DALModulo.h"
#include "Data.h"
#include "ListaDeCodigos.h"
#include "MapaErros.h"

#include <functional>
#include <map>
#include <vector>

namespace {

using teste::erroDe;

QDateTime em(int dia, int h = 0, int m = 0, int s = 0)
{
    return Data::civil(QDate(2024, 3, dia), QTime(h, m, s));
}

QString data(const QDateTime& d)
{
    return DALModulo::DateComHoraToSql(d);
}

Currency reais(double v)
{
    return Currency::deDouble(v);
}

class DALECFTest : public BancoComDAL<DALECF> {
protected:
    VOECF& impressora(uint8_t numero, int32_t empresa = 1)
    {
        VOECF& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.No_Impressora = numero;
        return vo;
    }

    // A printer row with its serial enciphered (none for an empty serial).
    void incluirImpressora(uint8_t numero, const QString& serie)
    {
        VOECF& vo = impressora(numero);
        vo.No_Serie = serie;
        vo.No_SerieCriptografadaBLOWFISH = serie.isEmpty() ? QString() : Criptografia::Encriptar(serie);
        dal.Incluir();
    }

    void cupom(uint8_t numeroImpressora, int32_t numero, const QDateTime& movimento, const QString& gtotal = "Null")
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, Dt_Movimento, Vl_GTotal) VALUES (1, %1, %2, %3, %4, %5)")
                     .arg(numeroImpressora)
                     .arg(numero)
                     .arg(data(Data::semHora(movimento)), data(movimento), gtotal));
    }

    void item(uint8_t numeroImpressora, int32_t cupomNumero, const QDateTime& movimento, int item, int produto,
              int bomba, double quantidade)
    {
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Cd_Bomba, Qt_Unidade) "
                                "VALUES (1, %1, %2, %3, %4, %5, %6, %7)")
                     .arg(numeroImpressora)
                     .arg(cupomNumero)
                     .arg(data(Data::semHora(movimento)))
                     .arg(item)
                     .arg(produto)
                     .arg(bomba)
                     .arg(quantidade));
    }

    void produto(int codigo, const char* nome, bool naBomba)
    {
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba) "
                                "VALUES (1, %1, '%2', %3)")
                     .arg(QString::number(codigo), QLatin1String(nome), QString::number(naBomba ? 1 : 0)));
    }

    int contar(const QString& sql) { return ler(sql, QStringLiteral("n")).paraLong(); }
};

// ---- The printer's row -------------------------------------------------------

TEST_F(DALECFTest, IncluiLeAlteraEExcluiPelaChave)
{
    VOECF& vo = impressora(2);
    vo.Cd_ModeloECF = static_cast<NmModeloECFEnum>(2);
    vo.Al_T01 = reais(18);
    vo.Tp_T02 = No_TotalizadorECFIss;
    vo.No_Serie = QStringLiteral("BE0101");
    vo.Qt_ViasBobinaECF = 2;
    vo.setVl_GTotal(reais(1234.56));
    dal.Incluir();

    impressora(2);
    dal.Consultar();
    EXPECT_EQ(vo.No_Serie, QStringLiteral("BE0101"));
    EXPECT_EQ(vo.Al_T01, reais(18));
    EXPECT_EQ(vo.Tp_T02, No_TotalizadorECFIss);
    EXPECT_EQ(vo.Qt_ViasBobinaECF, 2);
    EXPECT_EQ(vo.Vl_GTotal(), reais(1234.56));
    EXPECT_TRUE(vo.Ic_PermitirVendaDeItemEm1Linha);

    vo.No_Serie = QStringLiteral("BE0202");
    dal.Alterar();
    impressora(2);
    EXPECT_EQ(dal.Consultar().No_Serie, QStringLiteral("BE0202"));

    dal.Excluir();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM ECF")), 0);
}

// Company 5 with printer 0 has no key; an absent printer is no row, and
// without the flag the record keeps what it held.
TEST_F(DALECFTest, SemChaveOuSemLinha)
{
    for (const auto& membro : std::vector<std::function<void()>>{
             [&] { dal.Consultar(); }, [&] { dal.Alterar(); }, [&] { dal.Excluir(); }}) {
        impressora(0, 5);
        EXPECT_EQ(erroDe(membro).numero(), ErroNumero::ChaveNaoInformada);
    }

    impressora(9).No_Serie = QStringLiteral("GUARDADA");
    const Erro e = erroDe([&] { dal.Consultar(false); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(ECF)"));
    EXPECT_EQ(dal.ObVO().No_Serie, QStringLiteral("GUARDADA"));
    EXPECT_FALSE(dal.temCampoSequencial());
    EXPECT_TRUE(dal.nomeCamposSequencial().isEmpty());
}

// ---- The code list -----------------------------------------------------------

class ListaSimples : public ListaDeCodigos {
public:
    void Clear() override { entradas.clear(); }
    void AddItem(const QString& texto) override { entradas << texto; }
    int NewIndex() const override { return static_cast<int>(entradas.size()) - 1; }
    void setItemData(int indice, int32_t codigo) override { entradas[indice] += QStringLiteral("=%1").arg(codigo); }
    QStringList entradas{QStringLiteral("antiga")};
};

TEST_F(DALECFTest, ListaDasImpressorasComSerieDecifrada)
{
    incluirImpressora(12, QStringLiteral("SERIE-12"));
    incluirImpressora(1, QStringLiteral("SERIE-1"));
    incluirImpressora(5, QString());  // no serial: no entry
    incluirImpressora(6, QString());
    executar(QStringLiteral("UPDATE ECF SET No_SerieCriptografadaBLOWFISH = Null WHERE No_Impressora = 6"));

    ListaSimples lista;
    dal.CarregarComboBox(&lista);
    EXPECT_EQ(lista.entradas,
              (QStringList{"=0", "ECF:001-SERIE:SERIE-1=1", "ECF:012-SERIE:SERIE-12=12"}));

    dal.CarregarComboBox(&lista, QStringLiteral("WHERE No_Impressora IN (5, 6)"));
    EXPECT_EQ(lista.entradas, QStringList{"=0"});
    dal.CarregarComboBox(&lista, QStringLiteral("WHERE No_Impressora = 99"));
    EXPECT_TRUE(lista.entradas.isEmpty()) << "no row: not even the empty entry";
}

TEST_F(DALECFTest, ListaAbreEFechaAPropriaConexao)
{
    incluirImpressora(1, QStringLiteral("S1"));
    sistema.FecharConexao(QStringLiteral("Teste"));
    ListaSimples lista;
    dal.CarregarComboBox(&lista);
    EXPECT_EQ(lista.entradas.size(), 2);
    EXPECT_FALSE(aberta());

    // A condition the database refuses: the error comes back labelled and
    // the bracket the member opened is closed.
    const Erro e = erroDe([&] { dal.CarregarComboBox(&lista, QStringLiteral("WHERE Coluna_Inexistente = 1")); });
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALECF.CarregarComboBox"))) << e.fonte().toStdString();
    EXPECT_FALSE(aberta());
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

// ---- Issued-document log -----------------------------------------------------

TEST_F(DALECFTest, LogGravaCadaValorDoDocumento)
{
    incluirImpressora(2, QStringLiteral("S2"));
    impressora(2);
    dal.IncluirLogDocumentoEmitidoECF(em(5, 15, 30), 1234, 77, 3, 0, QStringLiteral("CN"), em(5, 10, 1, 2),
                                      em(5, 10, 3, 59), true, false, reais(150.5));
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM LogDocumentoEmitidoECF"), &sistema.ConnectionDb(), db::adOpenStatic);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.valor("Cd_PessoaUsuaria").paraLong(), 1);
    EXPECT_EQ(rs.valor("No_Impressora").paraLong(), 2);
    EXPECT_EQ(rs.valor("Dt_Emissao").paraData(), em(5)) << "the day without its time";
    EXPECT_EQ(rs.valor("No_COO").paraLong(), 1234);
    EXPECT_EQ(rs.valor("No_ContadorGNF").paraLong(), 77);
    EXPECT_EQ(rs.valor("No_ContadorGRG").paraLong(), 3);
    EXPECT_EQ(rs.valor("No_ContadorCDC").paraLong(), 0);
    EXPECT_EQ(rs.valor("Ds_TipoDocumento").paraString(), QStringLiteral("CN"));
    EXPECT_EQ(rs.valor("Dt_Inicio").paraData(), em(5, 10, 1, 2));
    EXPECT_EQ(rs.valor("Dt_Fim").paraData(), em(5, 10, 3, 59));
    EXPECT_TRUE(rs.valor("Ic_Sangria").paraBoolean());
    EXPECT_FALSE(rs.valor("Ic_Suprimento").paraBoolean());
    EXPECT_EQ(rs.valor("Vl_Documento").paraCurrency(), reais(150.5));
}

// The key is company, printer, day and COO: the same COO on another day or
// printer is a new row, on the same day it is refused and the first stays.
TEST_F(DALECFTest, LogRecusaOMesmoCOONoMesmoDia)
{
    incluirImpressora(1, QStringLiteral("S1"));
    incluirImpressora(2, QStringLiteral("S2"));
    const auto logar = [&](uint8_t numero, const QDateTime& dia, const QString& tipo) {
        impressora(numero);
        dal.IncluirLogDocumentoEmitidoECF(dia, 500, 0, 0, 0, tipo, dia, dia, false, true, Currency());
    };
    logar(1, em(5, 8), QStringLiteral("RV"));
    logar(1, em(6, 8), QStringLiteral("RV"));
    logar(2, em(5, 8), QStringLiteral("RV"));
    const Erro e = erroDe([&] { logar(1, em(5, 23, 59, 59), QStringLiteral("X'Y")); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALECF.IncluirLogDocumentoEmitidoECF")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM LogDocumentoEmitidoECF")), 3);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM LogDocumentoEmitidoECF WHERE Ds_TipoDocumento = 'RV' "
                                    "AND Ic_Suprimento = 1 AND Vl_Documento = 0")),
              3);

    // A quote in the type code is stored as written.
    logar(1, em(7), QStringLiteral("X'Y"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM LogDocumentoEmitidoECF WHERE Ds_TipoDocumento = 'X''Y'")),
              1);
}

TEST_F(DALECFTest, LogAbreEFechaAPropriaConexao)
{
    incluirImpressora(1, QStringLiteral("S1"));
    sistema.FecharConexao(QStringLiteral("Teste"));
    impressora(1);
    dal.IncluirLogDocumentoEmitidoECF(em(5), 1, 0, 0, 0, QStringLiteral("CF"), em(5), em(5), false, false, Currency());
    EXPECT_FALSE(aberta());
    EXPECT_EQ(erroDe([&] {
                  dal.IncluirLogDocumentoEmitidoECF(em(5), 1, 0, 0, 0, QStringLiteral("CF"), em(5), em(5), false,
                                                    false, Currency());
              }).numero(),
              ErroNumero::ViolacaoIntegridade);
    EXPECT_FALSE(aberta());
    sistema.AbrirConexao(QStringLiteral("Teste"));
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("LogDocumentoEmitidoECF")), 1);
}

// ---- Grand total -------------------------------------------------------------

TEST_F(DALECFTest, GrandeTotalGravadoCifradoELidoPeloRegistro)
{
    incluirImpressora(1, QStringLiteral("S1"));
    incluirImpressora(2, QStringLiteral("S2"));
    for (const Currency valor : {reais(98765432.1234), reais(0.5), Currency()}) {
        impressora(1);
        dal.AtualizarValorGT(valor);
        impressora(1);
        EXPECT_EQ(dal.Consultar().Vl_GTotal(), valor);
    }
    // Zero is stored as the enciphered "0", not as an empty column.
    impressora(1);
    dal.Consultar();
    EXPECT_EQ(Criptografia::Desencriptar(dal.ObVO().Ds_GTotalCriptografado), QStringLiteral("0"));
    impressora(2);
    EXPECT_EQ(dal.Consultar().Vl_GTotal(), Currency()) << "the other printer is untouched";

    // A printer without a row is changed nowhere, without an error.
    impressora(7);
    dal.AtualizarValorGT(reais(10));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM ECF")), 2);
}

TEST_F(DALECFTest, GrandeTotalDosCuponsEOMaiorDaImpressora)
{
    impressora(1);
    EXPECT_EQ(dal.ObterGTotalDeCupons(), Currency()) << "no coupon";

    cupom(1, 1, em(5), QStringLiteral("10"));
    cupom(1, 2, em(5), QStringLiteral("Null"));
    cupom(1, 3, em(6), QStringLiteral("25"));
    cupom(2, 4, em(6), QStringLiteral("99"));
    impressora(1);
    EXPECT_EQ(dal.ObterGTotalDeCupons(), reais(25));

    cupom(3, 5, em(6), QStringLiteral("Null"));
    impressora(3);
    EXPECT_EQ(dal.ObterGTotalDeCupons(), Currency()) << "only Nulls";
}

// ---- Day and period queries --------------------------------------------------

TEST_F(DALECFTest, UltimoMovimentoDaImpressora)
{
    impressora(1);
    EXPECT_TRUE(Data::ehZero(dal.DataUltimoMovimento()));
    cupom(1, 1, em(5));
    cupom(1, 2, em(9));
    cupom(2, 3, em(20));
    impressora(1);
    EXPECT_EQ(dal.DataUltimoMovimento(), em(9));
}

// Only the coupons whose movement day is that day at midnight count, as the
// day literal compares: a movement stamped 23:59:59 or on the next day's
// midnight is another day.
TEST_F(DALECFTest, VolumeDeCombustivelPorBicoNoDia)
{
    produto(10, "GASOLINA", true);
    produto(20, "OLEO", false);
    cupom(1, 1, em(5));
    item(1, 1, em(5), 1, 10, 3, 10);
    item(1, 1, em(5), 2, 20, 0, 7);
    cupom(1, 2, em(5));
    item(1, 2, em(5), 1, 10, 3, 15);
    item(1, 2, em(5), 2, 10, 4, 2.5);
    cupom(1, 3, em(5, 23, 59, 59));
    item(1, 3, em(5, 23, 59, 59), 1, 10, 3, 100);
    cupom(1, 4, em(6));
    item(1, 4, em(6), 1, 10, 3, 1000);
    cupom(2, 5, em(5));
    item(2, 5, em(5), 1, 10, 3, 10000);

    impressora(1);
    db::Recordset rs = dal.Rs_VolumeCombustiveisVendidos(em(5));
    sistema.FecharConexao(QStringLiteral("Teste"));  // detached: still readable
    std::map<int, double> porBico;
    for (; !rs.Eof(); rs.MoveNext()) {
        EXPECT_EQ(rs.valor("Nm_Produto").paraString(), QStringLiteral("GASOLINA"));
        porBico[rs.valor("Cd_Bomba").paraLong()] = rs.valor("SomaDeQt_Unidade").paraDouble();
    }
    EXPECT_EQ(porBico, (std::map<int, double>{{3, 25}, {4, 2.5}}));
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

TEST_F(DALECFTest, Registros60DoDia)
{
    incluirImpressora(1, QStringLiteral("S1"));
    incluirImpressora(2, QStringLiteral("S2"));
    const auto mestre = [&](int impressoraNumero, int dia, const char* gt) {
        executar(QStringLiteral("INSERT INTO ECFRegistro60Mestre (Cd_PessoaUsuaria, No_Impressora, Ds_ModeloECF, "
                                "Dt_Movimento, Vl_GTotalFinal) VALUES (1, %1, '2D', %2, %3)")
                     .arg(impressoraNumero)
                     .arg(data(em(dia)), QLatin1String(gt)));
    };
    mestre(1, 5, "500");
    mestre(1, 6, "600");
    mestre(2, 5, "900");
    for (const char* tipo : {"T18", "F"})
        executar(QStringLiteral("INSERT INTO ECFRegistro60Analitico (Cd_PessoaUsuaria, No_Impressora, "
                                "Ds_TipoRegistro, Dt_Movimento, Vl_Cancelamentos) VALUES (1, 1, '%1', %2, 1.5)")
                     .arg(QLatin1String(tipo), data(em(5))));

    impressora(1);
    db::Recordset m = dal.Rs_Registro60Mestre(em(5));
    ASSERT_EQ(m.RecordCount(), 1);
    EXPECT_EQ(m.valor("Vl_GTotalFinal").paraCurrency(), reais(500));
    db::Recordset a = dal.Rs_Registro60Analitico(em(5));
    EXPECT_EQ(a.RecordCount(), 2);
    EXPECT_EQ(a.valor("Vl_Cancelamentos").paraCurrency(), reais(1.5));
    EXPECT_EQ(dal.Rs_Registro60Mestre(em(7)).RecordCount(), 0);
    EXPECT_EQ(dal.Rs_Registro60Analitico(em(6)).RecordCount(), 0);
}

class RecebimentosPorPeriodoTest : public DALECFTest {
protected:
    void dados() override
    {
        // Cash, 5, is the catalogue's.
        executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento) "
                                "VALUES (7, 'CHEQUE')"));
    }

    // A receipt, linked to a coupon of the printer when `emissao` is valid.
    void recebimento(int numero, int tipo, int docDebito, double valor, const QDateTime& lancamento, bool suprimento,
                     uint8_t numeroImpressora = 1, const QDateTime& emissao = {})
    {
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, "
                                "Tp_DocDebito, Vl_Recebimento, Dt_Lancamento, Ic_Suprimento) "
                                "VALUES (1, %1, %2, %3, %4, %5, %6)")
                     .arg(numero)
                     .arg(tipo)
                     .arg(docDebito)
                     .arg(valor)
                     .arg(data(lancamento))
                     .arg(suprimento ? 1 : 0));
        if (emissao.isValid())
            executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                    "Dt_Emissao, No_Recebimento) VALUES (1, %1, %2, %3, %2)")
                         .arg(numeroImpressora)
                         .arg(numero)
                         .arg(data(emissao)));
    }

    // Type name -> "fiscal/non-fiscal".
    std::map<QString, QString> porTipo(const QDateTime& inicial, const QDateTime& final)
    {
        impressora(1);
        db::Recordset rs = dal.rsRecebimentosPorPeriodo(inicial, final);
        std::map<QString, QString> r;
        for (; !rs.Eof(); rs.MoveNext())
            r[rs.valor("Nm_TipoRecebimento").paraString()] =
                rs.valor("Vl_RecebimentoFiscal").paraCurrency().paraTextoSql() + QLatin1Char('/')
                + rs.valor("Vl_RecebimentoNaoFiscal").paraCurrency().paraTextoSql();
        return r;
    }
};

TEST_F(RecebimentosPorPeriodoTest, FiscalDosCuponsENaoFiscalDosSuprimentos)
{
    recebimento(1, 5, 20, 50, em(5, 9), false, 1, em(5));
    recebimento(2, 5, 0, 100, em(5, 10), true);  // a supply at no printer
    recebimento(3, 7, 10, 30, em(5, 11), false, 1, em(5));  // linked, not a sale payment
    recebimento(4, 7, 20, 70, em(5, 11), false, 2, em(5));  // another printer's coupon
    EXPECT_EQ(porTipo(em(5), em(6)), (std::map<QString, QString>{{"CHEQUE", "0/0"}, {"DINHEIRO", "50/100"}}));

    // The work table is made afresh on the same connection.
    EXPECT_EQ(porTipo(em(5), em(6)).size(), 2u);
    EXPECT_TRUE(porTipo(em(7), em(8)).empty());
}

// Both bounds are days at midnight: the first day counts whole, the last only
// at 00:00:00.
TEST_F(RecebimentosPorPeriodoTest, LimitesDoPeriodo)
{
    recebimento(1, 5, 20, 1, em(1), false, 1, em(4, 23, 59, 59));
    recebimento(2, 5, 20, 2, em(1), false, 1, em(5));
    recebimento(3, 5, 20, 4, em(1), false, 1, em(6, 23, 59, 59));
    recebimento(4, 5, 20, 8, em(1), false, 1, em(7));
    recebimento(5, 5, 20, 16, em(1), false, 1, em(7, 0, 0, 1));
    recebimento(6, 7, 0, 32, em(5), true);
    recebimento(7, 7, 0, 64, em(7), true);
    recebimento(8, 7, 0, 128, em(7, 23, 59, 59), true);
    EXPECT_EQ(porTipo(em(5), em(7)), (std::map<QString, QString>{{"CHEQUE", "0/96"}, {"DINHEIRO", "14/0"}}));
}

// ---- Identification of a printer model ---------------------------------------

TEST_F(DALECFTest, IdentificacaoComTextosLimpos)
{
    executar(QStringLiteral("INSERT INTO IdentificacaoECF (Cd_MarcaECF, Cd_Modelo, Cd_Versao, Ds_TipoECF, "
                            "Ds_MarcaECF, Ds_ModeloECF, Ds_VersaoSoftwareBasicoECF) "
                            "VALUES (1, 2, 3, 'ECF-IF', 'BEMATECH', 'MP-20 FI II', '01.00.01')"));
    executar(QStringLiteral("INSERT INTO IdentificacaoECF (Cd_MarcaECF, Cd_Modelo, Cd_Versao, Ds_TipoECF, "
                            "Ds_MarcaECF, Ds_ModeloECF, Ds_VersaoSoftwareBasicoECF) "
                            "VALUES (1, 2, 4, 'ECF-IF', 'BEMATECH', 'MP-20 FI II', '01.00.02')"));
    db::Recordset rs = dal.rsIdentificacaoECF(QStringLiteral("  ECF-IF "), QStringLiteral(" BEMATECH"),
                                              QStringLiteral("MP-20 FI II  "), QStringLiteral("  01.00.01\u00e9 "));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.valor("Cd_Versao").paraLong(), 3);
    EXPECT_EQ(dal.rsIdentificacaoECF(QStringLiteral("ECF-IF"), QStringLiteral("BEMATECH"),
                                     QStringLiteral("MP-20 FI II"), QStringLiteral("01.00.09"))
                  .RecordCount(),
              0);
}

}  // namespace
