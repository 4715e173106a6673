#include "BancoComCatalogo.h"
#include "LinhasDoPatio.h"

#include "Connection.h"
#include "DALBomba.h"

namespace {

using teste::erroDe;

QDateTime dia(int d, QTime hora = QTime(0, 0))
{
    return Data::civil(QDate(2024, 3, d), hora);
}

class DALBombaTest : public BancoComDAL<DALBomba> {
protected:
    void dados() override { patio::bomba(executor(), {.codigo = 1, .endereco = "A1"}); }

    patio::Executar executor()
    {
        return [this](const QString& sql) { executar(sql); };
    }

    VOBomba& ler(DALBomba& bomba, int32_t codigo)
    {
        bomba.ObVO().Default();
        bomba.ObVO().Cd_PessoaUsuaria = 1;
        bomba.ObVO().Cd_Bomba = static_cast<uint8_t>(codigo);
        return bomba.Consultar();
    }

    Variant coluna(const char* nome, int32_t codigo = 1)
    {
        return BancoComCatalogo::ler(
            QStringLiteral("SELECT %1 FROM Bomba WHERE Cd_Bomba = %2").arg(QLatin1String(nome),
                                                                           QString::number(codigo)),
            QLatin1String(nome));
    }
};

// The manager reads a nozzle; meanwhile a point of sale, on its own
// connection, asks for a price change and releases the nozzle; the manager
// then writes its totaliser back. The request and the release stay.
TEST_F(DALBombaTest, GravacaoDoGerenteNaoApagaPedidoNemLiberacaoGravadosDepoisDaLeitura)
{
    VOBomba& doGerente = ler(dal, 1);

    VOSistema caixa;
    banco.apontar(caixa);
    caixa.setObVOEmpresaUsuaria(&empresa);
    caixa.AbrirConexao(QStringLiteral("Caixa"));
    DALBomba doCaixa;
    doCaixa.setObVOSistema(&caixa);
    VOBomba& liberacao = ler(doCaixa, 1);
    liberacao.Fl_AlterarPrecoAutomacao = true;
    liberacao.Cd_Caixa = 5;
    liberacao.Fl_AutorizarAbastecimento = true;
    liberacao.Vl_Abastecimento = Currency::deDouble(30);
    liberacao.Cd_Veiculo = QStringLiteral("XYZ9876");
    doCaixa.Alterar(false, true, true);
    caixa.FecharConexao(QStringLiteral("Caixa"));

    doGerente.No_UltEncerrante = 500.25;
    dal.Alterar(false, false, false);
    // Its release write changes nothing it did not change either.
    dal.Alterar(false, true, true);

    EXPECT_DOUBLE_EQ(coluna("No_UltEncerrante").paraDouble(), 500.25);
    EXPECT_TRUE(coluna("Fl_AlterarPrecoAutomacao").paraBoolean());
    EXPECT_TRUE(coluna("Fl_AutorizarAbastecimento").paraBoolean());
    EXPECT_EQ(coluna("Cd_Caixa").paraLong(), 5);
    EXPECT_DOUBLE_EQ(coluna("Vl_Abastecimento").paraDouble(), 30);
    EXPECT_EQ(coluna("Cd_Veiculo").paraString(), QStringLiteral("XYZ9876"));

    // Clearing the request it carried out is a change of its own.
    ler(dal, 1).Fl_AlterarPrecoAutomacao = false;
    dal.Alterar(false, false, false);
    EXPECT_FALSE(coluna("Fl_AlterarPrecoAutomacao").paraBoolean());
}

// A nozzle row whose requests were never set (Null): a write that changes
// none of them leaves them alone, so a request another station stores
// between that write's read of the row and its update is not put back to 0.
TEST_F(DALBombaTest, GravacaoQueNaoMudaPedidoNaoOPreenche)
{
    executar(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = NULL, Fl_BloquearBico = NULL, "
                            "Fl_AutorizarAbastecimento = NULL, Qt_AbaMed = NULL WHERE Cd_Bomba = 1"));
    ler(dal, 1).No_UltEncerrante = 321.5;
    dal.Alterar(false, true, true);
    EXPECT_DOUBLE_EQ(coluna("No_UltEncerrante").paraDouble(), 321.5);
    for (const char* pedido : {"Fl_AlterarPrecoAutomacao", "Fl_BloquearBico", "Fl_AutorizarAbastecimento"})
        EXPECT_TRUE(coluna(pedido).ehNull()) << pedido;
    EXPECT_FALSE(coluna("Qt_AbaMed").ehNull()) << "another Null cell still takes the record's default";

    ler(dal, 1).Fl_BloquearBico = false;
    dal.Alterar(false, false, false);
    EXPECT_TRUE(coluna("Fl_BloquearBico").ehNull()) << "false is what was read";
    ler(dal, 1).Fl_AlterarPrecoAutomacao = true;
    dal.Alterar(false, false, false);
    EXPECT_TRUE(coluna("Fl_AlterarPrecoAutomacao").paraBoolean());
}

// The manager's totaliser after a dispensing: that one column of the row
// read, whatever another station wrote there since, and remembered as
// written, so a later Alterar leaves a newer value alone; a row gone since
// the read refuses as Alterar does.
TEST_F(DALBombaTest, TotalizadorDoGerenteSoEssaColuna)
{
    VOBomba& lido = ler(dal, 1);
    executar(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 1, Qt_AbaMed = 7 WHERE Cd_Bomba = 1"));
    lido.No_UltEncerrante = 1004.17;
    lido.Qt_AbaMed = 3;
    dal.GravarUltEncerrante();
    EXPECT_DOUBLE_EQ(coluna("No_UltEncerrante").paraDouble(), 1004.17);
    EXPECT_TRUE(coluna("Fl_AlterarPrecoAutomacao").paraBoolean());
    EXPECT_DOUBLE_EQ(coluna("Qt_AbaMed").paraDouble(), 7);

    executar(QStringLiteral("UPDATE Bomba SET No_UltEncerrante = 2000 WHERE Cd_Bomba = 1"));
    dal.Alterar(false, false, false);
    EXPECT_DOUBLE_EQ(coluna("No_UltEncerrante").paraDouble(), 2000);
    EXPECT_DOUBLE_EQ(coluna("Qt_AbaMed").paraDouble(), 3);

    executar(QStringLiteral("DELETE FROM Bomba WHERE Cd_Bomba = 1"));
    EXPECT_EQ(erroDe([&] { dal.GravarUltEncerrante(); }).numero(), ErroNumero::RegistroNaoEncontrado);
}

struct CasoDeGrupo {
    const char* nome;
    bool responsabilidades;
    bool liberacao;
    bool gravaLiberacao;
};

// The release columns are written only when a flag asks for them; the
// others always, each as the record holds it.
TEST_F(DALBombaTest, ColunasDaLiberacaoSoComUmDosIndicadores)
{
    for (const CasoDeGrupo& caso : {CasoDeGrupo{"nenhum", false, false, false},
                                    CasoDeGrupo{"responsabilidades", true, false, true},
                                    CasoDeGrupo{"liberacao", false, true, true}}) {
        SCOPED_TRACE(caso.nome);
        executar(QStringLiteral("UPDATE Bomba SET Cd_Caixa = 9, Fl_AutorizarAbastecimento = 0, "
                                "Fl_BloquearBico = 0, Cd_Veiculo = 'OLD0001'"));
        VOBomba& vo = ler(dal, 1);
        vo.Cd_Caixa = 0;
        vo.Fl_AutorizarAbastecimento = true;
        vo.Fl_BloquearBico = true;
        vo.Cd_Veiculo = QStringLiteral("   ");
        dal.Alterar(false, caso.responsabilidades, caso.liberacao);
        EXPECT_TRUE(coluna("Fl_BloquearBico").paraBoolean());
        EXPECT_EQ(coluna("Fl_AutorizarAbastecimento").paraBoolean(), caso.gravaLiberacao);
        EXPECT_EQ(coluna("Cd_Caixa").ehNull(), false);
        EXPECT_EQ(coluna("Cd_Caixa").paraLong(), caso.gravaLiberacao ? 0 : 9);
        EXPECT_EQ(coluna("Cd_Veiculo").ehNull(), caso.gravaLiberacao);
    }
}

// A release on a row whose release cells are Null stores every value of
// the record, those equal to the record's defaults and the cheque's CMC7
// included: the manager reads them from the row.
TEST_F(DALBombaTest, LiberacaoGravaCelulasNulasEOCmc7)
{
    executar(QStringLiteral("UPDATE Bomba SET No_TipoPagamento = NULL, Ic_BaixaAutomatica = NULL, "
                            "Tx_DescontoAbastecimento = NULL, Cd_Cmc7 = NULL"));
    VOBomba& vo = ler(dal, 1);
    const Variant tipoLido = vo.obter(QStringLiteral("No_TipoPagamento"));
    vo.Fl_AutorizarAbastecimento = true;
    vo.Cd_Cmc7 = QStringLiteral("001023460180045675300123456782");
    dal.Alterar(false, false, true);
    EXPECT_FALSE(coluna("No_TipoPagamento").ehNull());
    EXPECT_EQ(coluna("No_TipoPagamento").paraLong(), tipoLido.paraLong());
    EXPECT_FALSE(coluna("Ic_BaixaAutomatica").ehNull());
    EXPECT_FALSE(coluna("Tx_DescontoAbastecimento").ehNull());
    EXPECT_EQ(coluna("Cd_Cmc7").paraString(), QStringLiteral("001023460180045675300123456782"));

    // Without the release flags none of them is touched.
    executar(QStringLiteral("UPDATE Bomba SET No_TipoPagamento = NULL, Cd_Cmc7 = NULL"));
    ler(dal, 1).Cd_Cmc7 = QStringLiteral("001023460180045675300123456782");
    dal.Alterar(false, false, false);
    EXPECT_TRUE(coluna("No_TipoPagamento").ehNull());
    EXPECT_TRUE(coluna("Cd_Cmc7").ehNull());
}

TEST_F(DALBombaTest, VeiculoComBrancoNaFrenteFicaComoEsta)
{
    ler(dal, 1).Cd_Veiculo = QStringLiteral(" AB1234");
    dal.Alterar(false, true, false);
    EXPECT_EQ(coluna("Cd_Veiculo").paraString(), QStringLiteral(" AB1234"));
}

// Without a number the logical address finds the row, but never for a delete.
TEST_F(DALBombaTest, EnderecoLogicoSoParaLerEAlterar)
{
    patio::bomba(executor(), {.codigo = 2, .endereco = "B2"});
    VOBomba& vo = dal.ObVO();
    vo.Default();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Bomba = 1;
    vo.setDe_EnderecoLogicoBico(QStringLiteral("B2"));
    EXPECT_EQ(dal.Consultar().De_EnderecoLogicoBico(), QStringLiteral("A1")) << "the number comes first";

    vo.Cd_Bomba = 0;
    vo.setDe_EnderecoLogicoBico(QStringLiteral("B2"));
    EXPECT_EQ(dal.Consultar().Cd_Bomba, 2);
    vo.Cd_Bomba = 0;
    vo.Qt_AbaMed = 12.5;
    dal.Alterar();
    EXPECT_DOUBLE_EQ(coluna("Qt_AbaMed", 2).paraDouble(), 12.5);

    vo.Cd_Bomba = 0;
    EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), ErroNumero::ChaveNaoInformada);
}

TEST_F(DALBombaTest, SalvarIncluiBicoSemLinhaComALiberacao)
{
    VOBomba& vo = dal.ObVO();
    vo.Default();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Bomba = 3;
    vo.setDe_EnderecoLogicoBico(QStringLiteral("C3"));
    vo.Cd_Caixa = 7;
    vo.Fl_AutorizarAbastecimento = true;
    dal.Salvar();
    EXPECT_EQ(coluna("De_EnderecoLogicoBico", 3).paraString(), QStringLiteral("C3"));
    EXPECT_EQ(coluna("Cd_Caixa", 3).paraLong(), 7);
    EXPECT_TRUE(coluna("Fl_AutorizarAbastecimento", 3).paraBoolean());

    // Saved again, it is an update.
    vo.Qt_AbaMed = 3;
    dal.Salvar();
    EXPECT_DOUBLE_EQ(coluna("Qt_AbaMed", 3).paraDouble(), 3);
}

class ConsultasDoBicoTest : public DALBombaTest {
protected:
    void dados() override
    {
        DALBombaTest::dados();
        patio::empresa(executor(), 2);
        patio::funcionario(executor(), 30, "ANA");
        patio::caixa(executor(), 5, 30);
        const auto a = [&](patio::Abastecimento linha) { patio::abastecimento(executor(), linha); };
        a({.codigo = 1, .endereco = "A1", .termino = "2024-03-04 23:59:59", .total = 50, .encerrante = 100});
        a({.codigo = 2, .endereco = "A1", .termino = "2024-03-05 00:00:00", .total = 10, .caixa = 5,
           .encerrante = 110});
        a({.codigo = 3, .endereco = "A1", .termino = "2024-03-05 23:59:59", .total = 10, .encerrante = 130,
           .contador = 2});
        a({.codigo = 4, .endereco = "A1", .termino = "2024-03-05 23:59:59", .total = 20, .baixado = true,
           .encerrante = 120, .contador = 1});
        a({.codigo = 5, .endereco = "A1", .termino = "2024-03-06 00:00:00", .total = 30, .encerrante = 140});
        // Another nozzle, and another company's nozzle of the same address.
        a({.codigo = 6, .endereco = "B2", .termino = "2024-03-07 00:00:00", .encerrante = 900});
        a({.empresa = 2, .codigo = 7, .endereco = "A1", .termino = "2024-03-08 00:00:00", .encerrante = 990});
        ler(dal, 1);
    }

    static QList<int32_t> codigos(db::Recordset rs)
    {
        QList<int32_t> lista;
        for (; !rs.Eof(); rs.MoveNext())
            lista << rs.valor(QStringLiteral("Cd_Abastecimento")).paraLong();
        return lista;
    }
};

TEST_F(ConsultasDoBicoTest, UltimoAbastecimentoETotalizadores)
{
    EXPECT_EQ(dal.DataUltimoAbastecimento(), dia(6));
    // D 00:00:00 is not before the day; the day before at 23:59:59 is.
    EXPECT_DOUBLE_EQ(dal.EncerranteAnteriorAoDia(dia(5)), 100);
    EXPECT_DOUBLE_EQ(dal.EncerranteAnteriorAoDia(dia(6)), 130) << "same end: the higher counter";
    EXPECT_DOUBLE_EQ(dal.EncerranteAnteriorAoDia(dia(4)), 0);

    dal.ObVO().Cd_PessoaUsuaria = 2;
    EXPECT_DOUBLE_EQ(dal.UltimoEncerranteEletronico(), 140) << "the user company's nozzle";
    EXPECT_EQ(dal.ObVO().Cd_PessoaUsuaria, 1);
    EXPECT_TRUE(aberta()) << "the caller's connection stays open";

    dal.ObVO().setDe_EnderecoLogicoBico(QStringLiteral("Z9"));
    EXPECT_EQ(dal.DataUltimoAbastecimento(), Data::zero());
    EXPECT_DOUBLE_EQ(dal.UltimoEncerranteEletronico(), 0);
    dal.ObVO().setDe_EnderecoLogicoBico(QString());
    EXPECT_EQ(erroDe([&] { dal.DataUltimoAbastecimento(); }).numero(), ErroNumero::ChaveNaoInformada);
}

// A nozzle's address holding a percent sign and a digit reads its own
// dispensings only, never those of the address the marker's substitution
// would spell, and no statement breaks.
TEST_F(ConsultasDoBicoTest, EnderecoComPorcentoLeSoOsSeusAbastecimentos)
{
    const auto a = [&](patio::Abastecimento linha) { patio::abastecimento(executor(), linha); };
    a({.codigo = 8, .endereco = "%2", .termino = "2024-03-05 10:00:00", .encerrante = 500});
    a({.codigo = 9, .endereco = "3", .termino = "2024-03-05 11:00:00", .encerrante = 700});
    dal.ObVO().setDe_EnderecoLogicoBico(QStringLiteral("%2"));
    empresa.Dt_UltimoFechamento = dia(4);
    dal.ObVO().No_UltimoSequencialAutomacaoConferido = 3;
    try {
        EXPECT_EQ(codigos(dal.Rs_AbastecimentosNaoConferido()), (QList<int32_t>{8}));
        EXPECT_EQ(codigos(dal.Rs_AbastecimentoNaoVerificado(dia(5, QTime(15, 0)))), (QList<int32_t>{8}));
        EXPECT_DOUBLE_EQ(dal.EncerranteAnteriorAoDia(dia(6)), 500);
    } catch (const Erro& e) {
        ADD_FAILURE() << e.descricao().toStdString();
    }
}

TEST_F(ConsultasDoBicoTest, AbastecimentosDoDiaNaoConferidosEPendentes)
{
    EXPECT_EQ(codigos(dal.Rs_AbastecimentoNaoVerificado(dia(5, QTime(15, 0)))), (QList<int32_t>{2, 4, 3}));

    empresa.Dt_UltimoFechamento = dia(5);
    dal.ObVO().No_UltimoSequencialAutomacaoConferido = 3;
    EXPECT_EQ(codigos(dal.Rs_AbastecimentosNaoConferido()), (QList<int32_t>{4, 3, 5}));
    dal.ObVO().No_UltimoSequencialAutomacaoConferido = 1;
    EXPECT_EQ(codigos(dal.Rs_AbastecimentosNaoConferido()), (QList<int32_t>{4, 3, 5})) << "midnight is not after";

    // The smallest amount first, then the earlier end; the cashier's name
    // where the shift has one. A record without address is read first.
    dal.ObVO().setDe_EnderecoLogicoBico(QString());
    db::Recordset pendentes = dal.Rs_AbastecimentosPendentes();
    EXPECT_EQ(dal.ObVO().De_EnderecoLogicoBico(), QStringLiteral("A1"));
    QStringList vistos;
    for (; !pendentes.Eof(); pendentes.MoveNext()) {
        const Variant nome = pendentes.valor(QStringLiteral("Nm_Pessoa"));
        vistos << pendentes.valor(QStringLiteral("Cd_Abastecimento")).paraString() + QLatin1Char(':')
                      + (nome.ehNull() ? QString() : nome.paraString());
    }
    EXPECT_EQ(vistos, (QStringList{"2:ANA", "3:", "5:", "1:"}));
}

}  // namespace
