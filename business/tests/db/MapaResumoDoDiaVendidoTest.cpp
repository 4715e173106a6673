#include "CupomDeTeste.h"

#include "BOMapaResumoECF.h"
#include "BOReducaoZ.h"
#include "DALExportacaoFiscoEstadual.h"
#include "ErroLancado.h"
#include "FechamentoDoDia.h"
#include "ImpressoraFiscal.h"
#include "RelogioFalso.h"
#include "SimuladorECF.h"
#include "VOProduto.h"
#include "VariavelDeAmbiente.h"

#include <QDir>
#include <algorithm>
#include <set>
#include <tuple>

namespace {

Currency centavos(qint64 c)
{
    return Currency::deUnidades(c * 100);
}

// Printer 1 (the thermal model, serial "BE0000SIM000001") on the software
// printer of drive C, its day of 04/03/2024 already reduced and mapped with
// one 17 % slot, and coupons of 05/03/2024 sold as the sale screen sells
// them: opened on the printer and stored with its grand total, each item
// stored through the coupon object and then printed, paid and concluded on
// both, stored again with the totals after it.
class MapaResumoDoDiaVendidoTest : public CupomDeTeste {
protected:
    MapaResumoDoDiaVendidoTest()
        : driveC(pasta.caminho(QStringLiteral("c"))),
          m_driveC("VEXO_DRIVE_C", driveC),
          ecf(pasta.caminho(QStringLiteral("ecf")), driveC)
    {
        QDir().mkpath(driveC);
        m_bibliotecaAnterior = BibliotecaECF::instalar(&ecf);
    }

    ~MapaResumoDoDiaVendidoTest() override { BibliotecaECF::instalar(m_bibliotecaAnterior); }

    void SetUp() override
    {
        CupomDeTeste::SetUp();
        if (IsSkipped())
            return;
        sistema.ObBOEmpresaUsuaria().Consultar();
        sistema.ObVO().No_Ecf = 1;
        // The sale fixture's own coupon of the day is none of the printer's.
        executar(QStringLiteral("UPDATE CupomFiscal SET Dt_Movimento = %1 WHERE No_CupomFiscal = 4521")
                     .arg(DialetoSql::date(produtos::dia(6))));
        QString serie = ecf.estado().serie;
        executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, No_Serie, "
                                "No_SerieCriptografadaBLOWFISH, Cd_ModeloECF) VALUES (1, 1, '%1', '%2', %3)")
                     .arg(serie, sistema.Encriptar(serie), QString::number(static_cast<int>(modelo))));
        driver = ImpressoraFiscal::criar(modelo);
        driver->setObBOSistema(&sistema);
        if (comDiaAnterior)
            diaAnterior();
    }

    // A sale of 1 000.00 reduced on 04/03/2024, and that day's map.
    void diaAnterior()
    {
        driver->AbrirCupomFiscal(QString(), QString(), QString());
        driver->VenderItemPP(loja, Currency::deInteiro(1), Currency::deInteiro(1000), QStringLiteral("ITEM"),
                             QStringLiteral("1700"));
        driver->IniciarFechamentoDeCupom(Currency(), Currency());
        ASSERT_TRUE(driver->LancarRecebimento(QStringLiteral("Dinheiro"), Currency::deInteiro(1000)));
        QString mensagem;
        ASSERT_TRUE(driver->TerminarFechamentoDeCupom(mensagem));
        driver->ImprimirReducaoZ();
        const ReducaoZECF z = ecf.estado().memoriaFiscal.back();
        executar(QStringLiteral("INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, "
                                "Qt_ContReducoes, Vl_GTotalInicial, Vl_GTotalFinal, Tp_T01, Al_T01) "
                                "VALUES (1, %1, 1, %2, %3, %4, %5, 17)")
                     .arg(DialetoSql::date(produtos::dia(4)))
                     .arg(z.crz)
                     .arg(centavos(z.gtInicial).paraTextoSql(), centavos(z.gtFinal).paraTextoSql())
                     .arg(static_cast<int>(No_TotalizadorECFIcms)));
    }

    // The screen lets its connection go while the hours pass.
    void irPara(const QDateTime& momento)
    {
        sistema.FecharConexao(QStringLiteral("Tela"));
        relogio.avancar(relogio.agora().msecsTo(momento));
        sistema.AbrirConexao(QStringLiteral("Tela"));
    }

    void guardarTotaisDaImpressora()
    {
        cupom.ObVO().Vl_GTotal = driver->Vl_GTotal();
        cupom.ObVO().Vl_Cancelamentos = driver->Vl_Cancelamentos();
    }

    // A coupon opened on the printer and stored under its number.
    int32_t abrir()
    {
        driver->AbrirCupomFiscal(QString(), QString(), QString());
        const int32_t coo = driver->No_Cupom();
        preencherCupom(cupom.ObVO(), coo);
        guardarTotaisDaImpressora();
        cupom.Salvar();
        return coo;
    }

    // The shop product at 5.00, taxed at 17 % (code 0, as the product
    // gives it), stored and then printed.
    void venderItem(uint8_t noItem, int quantidade)
    {
        VOItemCupomFiscal& item =
            preencher(cupom.ObBOItemCupomFiscal(), loja, quantidade, noItem, cupom.ObVO().No_CupomFiscal);
        item.Tx_Icms = 17;
        item.No_TribIcms = QStringLiteral("0");
        ASSERT_TRUE(cupom.VenderItem(true));
        driver->VenderItemPP(loja, Currency::deInteiro(quantidade), Currency::deInteiro(5), QStringLiteral("ITEM"),
                             QStringLiteral("1700"));
        guardarTotaisDaImpressora();
        cupom.Salvar();
    }

    // Paid in cash with a final discount, concluded on the printer (given the
    // coupon's discounts, its items' and the final one, as the till gives
    // them) and then in the database.
    void concluir(int32_t recebimento, const Currency& desconto = Currency())
    {
        cupom.ObVO().setVl_DescontoCF(desconto);
        ASSERT_TRUE(cupom.AtualizarSomaDosItens());
        const Currency liquido = cupom.ObVO().Vl_TotalLiquido;
        driver->IniciarFechamentoDeCupom(cupom.ObVO().Vl_Total - liquido, Currency());
        ASSERT_TRUE(driver->LancarRecebimento(QStringLiteral("Dinheiro"), liquido));
        QString mensagem;
        ASSERT_TRUE(driver->TerminarFechamentoDeCupom(mensagem));
        receber(recebimento, liquido.paraTextoSql().toLatin1().constData(), cupom.ObVO().No_CupomFiscal);
        guardarTotaisDaImpressora();
        cupom.ObVO().Ic_CupomConcluido = true;
        cupom.Salvar();
    }

    // The day of 05/03/2024, reduced that night and opened the next morning.
    // Its coupons: a discounted one, one whose item the printer refused
    // (cancelled on the printer, never concluded), a plain one and a last
    // one cancelled on the printer after its conclusion.
    void diaVendido()
    {
        irPara(Data::civil(QDate(2024, 3, 5), QTime(10, 0)));
        comDesconto = abrir();
        venderItem(1, 1);
        venderItem(2, 3);
        concluir(1, Currency::deInteiro(3));

        // The printer refuses an item the database already holds: the sale
        // is given up with the coupon stored as it stands.
        naoImpresso = abrir();
        ecf.injetarCodigo(QStringLiteral("VendeItem"), 0);
        EXPECT_NE(teste::numeroDoErro([&] { venderItem(1, 2); }), 0);
        cupom.Salvar();
        ASSERT_TRUE(driver->CancelarUltimoCupom());

        simples = abrir();
        venderItem(1, 4);
        concluir(2);

        cancelado = abrir();
        venderItem(1, 1);
        concluir(3);
        ASSERT_TRUE(driver->CancelarUltimoCupom());

        irPara(Data::civil(QDate(2024, 3, 5), QTime(22, 0)));
        driver->ImprimirReducaoZ();
        irPara(Data::civil(QDate(2024, 3, 6), QTime(7, 0)));
        ASSERT_TRUE(driver->AbrirDia());
    }

    std::set<int32_t> excluidos()
    {
        std::set<int32_t> numeros;
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT No_CupomFiscal FROM CupomFiscal WHERE Ic_Excluido <> 0 AND Dt_Movimento = %1")
                    .arg(DialetoSql::date(produtos::dia(5))),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        for (; !rs.Eof(); rs.MoveNext())
            numeros.insert(rs.valor(QStringLiteral("No_CupomFiscal")).paraLong());
        return numeros;
    }

    // The item's share of its coupon's final discount.
    Currency parteDoDesconto(int32_t numero, int noItem)
    {
        return ler(QStringLiteral("SELECT Qt_Unidade * Vl_AltFinalCupom AS v FROM ItemCupomFiscal "
                                  "WHERE No_CupomFiscal = %1 AND No_Item = %2")
                       .arg(numero)
                       .arg(noItem))
            .paraCurrency();
    }

    // The map's record keyed to the printer's day of 05/03/2024 and built.
    void construirMapa(BOMapaResumoECF& mapa)
    {
        mapa.setObBOSistema(&sistema);
        VOMapaResumoECF& m = mapa.ObVO();
        m.Default();
        m.Cd_PessoaUsuaria = 1;
        m.No_Impressora = 1;
        m.Dt_Movimento = produtos::dia(5);
        mapa.ObterDadosMapaResumo();
    }

    int mapasDoDia()
    {
        return contar(QStringLiteral("SELECT COUNT(*) AS v FROM MapaResumoECF WHERE Dt_Movimento = %1")
                          .arg(DialetoSql::date(produtos::dia(5))));
    }

    // The day's last map as it is stored.
    VOMapaResumoECF mapaGravado()
    {
        BOMapaResumoECF gravado;
        gravado.setObBOSistema(&sistema);
        VOMapaResumoECF& g = gravado.ObVO();
        g.Cd_PessoaUsuaria = 1;
        g.No_Impressora = 1;
        g.Dt_Movimento = produtos::dia(5);
        gravado.ConsultarUltimo(false);
        return g;
    }

    RelogioFalso relogio{Data::civil(QDate(2024, 3, 4), QTime(18, 0))};
    QString driveC;
    // The printer's day of 04/03/2024 and its map, before the fixture's day.
    bool comDiaAnterior = true;
    NmModeloECFEnum modelo = ModeloECFBematechMP2000FITH;

private:
    teste::VariavelDeAmbiente m_driveC;
    BibliotecaECF* m_bibliotecaAnterior = nullptr;

protected:
    SimuladorECF ecf;
    std::unique_ptr<ImpressoraFiscal> driver;
    int32_t comDesconto = 0, naoImpresso = 0, simples = 0, cancelado = 0;
};

// The map of the printer's day carries the reduction Z's counters, grand
// totals, cancellations and discounts as the next opening stored them;
// saved, it deletes the coupons that never reached the grand total and the
// one cancelled on the printer, and spreads the final discount to the cent.
TEST_F(MapaResumoDoDiaVendidoTest, MapaDoDiaVendidoNaImpressora)
{
    diaVendido();
    const ReducaoZECF z = ecf.estado().memoriaFiscal.back();
    ASSERT_EQ(z.movimento, QDate(2024, 3, 5));

    BOMapaResumoECF mapa;
    construirMapa(mapa);
    VOMapaResumoECF& m = mapa.ObVO();

    EXPECT_EQ(m.Qt_ContReducoes, z.crz);
    EXPECT_EQ(m.No_CupomFiscalInicial, z.cooInicial);
    EXPECT_EQ(m.No_CupomFiscalFinal, z.cooFinal);
    EXPECT_EQ(m.Vl_GTotalInicial, centavos(z.gtInicial));
    EXPECT_EQ(m.Vl_GTotalFinal, centavos(z.gtFinal));
    EXPECT_EQ(m.Vl_Cancelamentos, centavos(z.totais.cancelamentos));
    EXPECT_EQ(m.Vl_Descontos, centavos(z.totais.descontos));
    EXPECT_EQ(m.Vl_Cancelamentos, Currency::deInteiro(5));
    EXPECT_EQ(m.Vl_Descontos, Currency::deInteiro(3));
    // The rate's sales count every live item of the day: the coupons the
    // printer refused or cancelled are still live until the map is saved.
    EXPECT_EQ(m.Vl_T01, ler(QStringLiteral("SELECT SUM(Vl_TotalLiquido) AS v FROM CupomFiscal WHERE Dt_Movimento = %1 "
                                           "AND No_Impressora = 1")
                              .arg(DialetoSql::date(produtos::dia(5))))
                            .paraCurrency());

    // The operator puts the printer's net sale in the day's only slot.
    m.Vl_T01 = m.Vl_GTotalFinal - m.Vl_GTotalInicial - m.Vl_Cancelamentos - m.Vl_Descontos;
    EXPECT_EQ(m.Vl_T01, Currency::deInteiro(37));
    mapa.Salvar();

    EXPECT_EQ(excluidos(), (std::set<int32_t>{naoImpresso, cancelado}));
    EXPECT_EQ(parteDoDesconto(comDesconto, 1), Currency::deTextoSql(QStringLiteral("0.75")));
    EXPECT_EQ(parteDoDesconto(comDesconto, 2), Currency::deTextoSql(QStringLiteral("2.25")));
    EXPECT_EQ(parteDoDesconto(simples, 1), Currency());
    EXPECT_EQ(mapasDoDia(), 1);
}

// A day whose one coupon had an item cancelled as the sale screen cancels
// it (taken off the coupon in the database, then on the printer): the map
// built from the database carries the printer's own rate total and is
// saved as it stands.
TEST_F(MapaResumoDoDiaVendidoTest, ItemCanceladoSaiDaAliquotaComoNaImpressora)
{
    irPara(Data::civil(QDate(2024, 3, 5), QTime(10, 0)));
    abrir();
    venderItem(1, 1);
    venderItem(2, 3);
    ASSERT_TRUE(cupom.ExcluirItem(2));
    driver->CancelarVendaItemEspecifico(2);
    concluir(1);
    irPara(Data::civil(QDate(2024, 3, 5), QTime(22, 0)));
    driver->ImprimirReducaoZ();
    irPara(Data::civil(QDate(2024, 3, 6), QTime(7, 0)));
    ASSERT_TRUE(driver->AbrirDia());
    const ReducaoZECF z = ecf.estado().memoriaFiscal.back();
    ASSERT_EQ(z.totais.cancelamentos, 1500);
    const auto aliquota17 = std::find_if(z.totais.aliquotas.begin(), z.totais.aliquotas.end(),
                                         [](const AliquotaECF& a) { return a.valor == u"1700"; });
    ASSERT_NE(aliquota17, z.totais.aliquotas.end());

    BOMapaResumoECF mapa;
    construirMapa(mapa);
    VOMapaResumoECF& m = mapa.ObVO();

    EXPECT_EQ(m.Vl_Cancelamentos, centavos(z.totais.cancelamentos));
    EXPECT_EQ(m.Vl_T01, centavos(aliquota17->total));
    EXPECT_EQ(m.Vl_T01, Currency::deInteiro(5));
    mapa.Salvar();
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_T01 AS v FROM MapaResumoECF WHERE Dt_Movimento = %1")
                      .arg(DialetoSql::date(produtos::dia(5))))
                  .paraCurrency(),
              Currency::deInteiro(5));
}

// A day of the printer with a service and goods at an ICMS rate, each on a
// coupon of its own: the service 30 under the company's 5 % ISS, the
// printer's "0500" slot.
class DiaComServico : public MapaResumoDoDiaVendidoTest {
protected:
    static constexpr int32_t servico = 30;

    void SetUp() override
    {
        MapaResumoDoDiaVendidoTest::SetUp();
        if (IsSkipped())
            return;
        produtos::inserir(con(), produtos::produto(servico, 0, TipoServicos));
        executar(QStringLiteral("UPDATE Produto SET No_SitTributaria = '041', Ic_Ativo = 1 WHERE Cd_Produto = %1")
                     .arg(servico));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = 5"));
        sistema.ObBOEmpresaUsuaria().Consultar();
    }

    // The service at 30.00, stored and then printed under the company's rate.
    void venderServico(uint8_t noItem, int quantidade)
    {
        VOItemCupomFiscal& item =
            preencher(cupom.ObBOItemCupomFiscal(), servico, quantidade, noItem, cupom.ObVO().No_CupomFiscal);
        item.Vl_UnitTabela = item.Vl_UnitVenda = Currency::deInteiro(30);
        item.No_SitTributaria = QStringLiteral("041");
        item.No_TribIcms = QStringLiteral("8");
        item.Tx_Icms = 0;
        item.Tx_BaseCalculo = 0;
        ASSERT_TRUE(cupom.VenderItem(true));
        VOProduto produto;
        produto.No_Tipo = TipoServicos;
        produto.Nm_Produto = QStringLiteral("SERVICO");
        driver->VenderItem(item, produto, sistema.ObBOEmpresaUsuaria());
        guardarTotaisDaImpressora();
        cupom.Salvar();
    }

    // An activity without fuel: the verification's steps of the pumps do not apply.
    void semCombustivel()
    {
        executar(QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                                "Ic_VendeCombustiveis) VALUES ('4520', 'LOJA', 0)"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = '4520'"));
        sistema.ObBOEmpresaUsuaria().Consultar();
    }

    // The day's "Conferência", and how its step of the printers' grand
    // totals ended: "passou", or its words.
    QString conferirODia()
    {
        FechamentoDoDia conferencia(sistema);
        QString passo;
        conferencia.aoTerminarPasso = [&](const RelatoDoPasso& r) {
            if (r.numero == 8)
                passo = r.desfecho == DesfechoDoPasso::Passou ? QStringLiteral("passou") : r.Ds_Resultado;
        };
        QString resultado;
        conferencia.verificarDia(Data::civil(produtos::dia(5).date()), resultado);
        return passo;
    }

    // The reduction Z as the next opening stores it.
    void gravarReducao()
    {
        BOReducaoZ reducao;
        reducao.setObBOSistema(&sistema);
        reducao.setObVO(driver->DadosultimaReducaoZ(sistema));
        reducao.Salvar();
    }

    // The day of 05/03/2024 sold (4 × 5.00 at 17 %, 3 × 30.00 of the
    // service), reduced that night and opened the next morning.
    void venderEReduzirODia()
    {
        irPara(Data::civil(QDate(2024, 3, 5), QTime(10, 0)));
        abrir();
        venderItem(1, 4);
        concluir(1);
        abrir();
        venderServico(1, 3);
        concluir(2);
        irPara(Data::civil(QDate(2024, 3, 5), QTime(22, 0)));
        driver->ImprimirReducaoZ();
        irPara(Data::civil(QDate(2024, 3, 6), QTime(7, 0)));
        ASSERT_TRUE(driver->AbrirDia());
    }
};

// On the printer's first day (no map before it), or after the day mapped
// with the 17 % slot alone.
class MapaDoDiaComServico : public DiaComServico, public ::testing::WithParamInterface<bool> {
protected:
    MapaDoDiaComServico() { comDiaAnterior = GetParam(); }
};

// Built before the day's reduction Z is stored, the map has no slot for
// the service and is refused by its own totals, nothing stored; built again
// once the opening stored the reduction, it carries the printer's slots,
// each at the printer's own total, and is stored as it stands.
TEST_P(MapaDoDiaComServico, SlotsDaReducaoFechamOMapa)
{
    ASSERT_NO_FATAL_FAILURE(venderEReduzirODia());
    const ReducaoZECF z = ecf.estado().memoriaFiscal.back();
    ASSERT_EQ(z.movimento, QDate(2024, 3, 5));

    BOMapaResumoECF mapa;
    construirMapa(mapa);
    const Erro recusa = teste::erroDe([&] { mapa.Incluir(); });
    EXPECT_EQ(recusa.numero(), ErroNumero::Validacao);
    EXPECT_TRUE(recusa.descricao().contains(QStringLiteral(
        ") Total de venda de serviços calculado no mapa resumo não confere com a soma dos totalizadores")))
        << recusa.descricao().toStdString();
    EXPECT_EQ(mapasDoDia(), 0);

    gravarReducao();
    construirMapa(mapa);
    const VOMapaResumoECF& m = mapa.ObVO();
    EXPECT_EQ(m.Vl_Servicos, Currency::deInteiro(90));
    mapa.Incluir();
    EXPECT_EQ(mapasDoDia(), 1);
    for (int n = 1; n <= static_cast<int>(z.totais.aliquotas.size()); ++n) {
        const AliquotaECF& a = z.totais.aliquotas.at(n - 1);
        SCOPED_TRACE(n);
        const QString slot = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(m.obter(QStringLiteral("Tp_T") + slot).paraLong(), a.iss ? No_TotalizadorECFIss : No_TotalizadorECFIcms);
        EXPECT_EQ(m.obter(QStringLiteral("Al_T") + slot).paraCurrency(), centavos(a.valor.toLongLong()));
        EXPECT_EQ(m.obter(QStringLiteral("Vl_T") + slot).paraCurrency(), centavos(a.total));
    }
    EXPECT_EQ(m.Vl_T01, Currency::deInteiro(20));
    EXPECT_EQ(m.Vl_T06, Currency::deInteiro(90));
}

INSTANTIATE_TEST_SUITE_P(PrimeiroOuDepoisDeUm, MapaDoDiaComServico, ::testing::Bool());

// The slots 1 to 16 that carry a rate, each as "number kind rate sales".
QString slotsDoMapa(const VOMapaResumoECF& m)
{
    QStringList lidos;
    for (int n = 1; n <= 16; ++n) {
        const QString slot = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const Currency aliquota = m.obter(QStringLiteral("Al_T") + slot).paraCurrency();
        if (aliquota <= Currency())
            continue;
        const bool iss = m.obter(QStringLiteral("Tp_T") + slot).paraLong() == No_TotalizadorECFIss;
        lidos << QStringLiteral("%1 %2 %3 %4")
                     .arg(slot, iss ? QStringLiteral("ISS") : QStringLiteral("ICMS"), aliquota.paraTextoSql(),
                          m.obter(QStringLiteral("Vl_T") + slot).paraCurrency().paraTextoSql());
    }
    return lidos.join(QStringLiteral(", "));
}

// A previous map typed by hand with slots of its own, and the day's map
// then built from it and the reduction Z (the printer's 17, 12, 7, 25 and
// 18 % ICMS slots and its 5 % ISS one, the sixth).
struct MapaDigitado {
    const char* nome;
    const char* anterior;  // the previous map's slots over its one of 17 %, as an UPDATE's SET
    const char* doDia;  // the day's map, as `slotsDoMapa` writes it
};

class DepoisDeUmMapaDigitado : public DiaComServico, public ::testing::WithParamInterface<MapaDigitado> {};

// The day's goods at 17 % and its service each reach a slot of their kind
// and rate, a printer's slot whose number the typed map took going into
// the map's first number without a rate; the map then adds up, and the
// day's verification makes and stores it, its step of the printers' grand
// totals passing.
TEST_P(DepoisDeUmMapaDigitado, DiaComMercadoriaEServicoConfere)
{
    executar(QStringLiteral("UPDATE MapaResumoECF SET %1 WHERE Dt_Movimento = %2")
                 .arg(QLatin1String(GetParam().anterior), DialetoSql::date(produtos::dia(4))));
    ASSERT_NO_FATAL_FAILURE(venderEReduzirODia());
    gravarReducao();

    BOMapaResumoECF mapa;
    construirMapa(mapa);
    EXPECT_EQ(slotsDoMapa(mapa.ObVO()).toStdString(), GetParam().doDia);

    semCombustivel();
    EXPECT_EQ(conferirODia().toStdString(), "passou");
    ASSERT_EQ(mapasDoDia(), 1);
    const VOMapaResumoECF g = mapaGravado();
    EXPECT_EQ(g.Dt_Movimento, produtos::dia(5));
    EXPECT_EQ(slotsDoMapa(g).toStdString(), GetParam().doDia);
}

const MapaDigitado mapasDigitados[] = {
    {"SoISSNoPrimeiro", "Tp_T01 = 1, Al_T01 = 5",
     "01 ISS 5 90, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ICMS 17 20"},
    {"ICMS12NoSextoSemISS", "Tp_T01 = 0, Al_T01 = 0, Tp_T06 = 0, Al_T06 = 12",
     "01 ICMS 17 20, 02 ISS 5 90, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ICMS 12 0"},
    // Its slots hold the day's kinds and rates: the map as it was built
    // before, the printer's 12 % and 5 % not added beside them.
    {"ComOsDoDiaEmOutrosNumeros", "Tp_T01 = 1, Al_T01 = 5, Tp_T02 = 0, Al_T02 = 17",
     "01 ISS 5 90, 02 ICMS 17 20, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0"},
};
INSTANTIATE_TEST_SUITE_P(Casos, DepoisDeUmMapaDigitado, ::testing::ValuesIn(mapasDigitados),
                         [](const ::testing::TestParamInfo<MapaDigitado>& i) { return std::string(i.param.nome); });

// After a map typed with the service's 5 % in its third slot (the
// printer's 7 % one): the map keeps it there with the day's services, takes
// the reduction's slots whose numbers it leaves free, and neither the 7 %
// over it nor the printer's own 5 % a second time, which would count the
// services twice.
TEST_F(DiaComServico, SlotDoMapaAnteriorNaoSeRepeteNoDaReducao)
{
    executar(QStringLiteral("UPDATE MapaResumoECF SET Tp_T03 = %1, Al_T03 = 5 WHERE Dt_Movimento = %2")
                 .arg(static_cast<int>(No_TotalizadorECFIss))
                 .arg(DialetoSql::date(produtos::dia(4))));
    ASSERT_NO_FATAL_FAILURE(venderEReduzirODia());
    gravarReducao();
    BOMapaResumoECF mapa;
    construirMapa(mapa);
    mapa.Incluir();
    const VOMapaResumoECF& m = mapa.ObVO();
    EXPECT_EQ(m.Tp_T03, No_TotalizadorECFIss);
    EXPECT_EQ(m.Al_T03, Currency::deInteiro(5));
    EXPECT_EQ(m.Vl_T03, Currency::deInteiro(90));
    EXPECT_EQ(m.Al_T02, Currency::deInteiro(12)) << "the reduction's";
    EXPECT_EQ(m.Al_T06, Currency()) << "the printer's 5 % not twice";
    EXPECT_EQ(m.Vl_T06, Currency());
    EXPECT_EQ(mapasDoDia(), 1);
}

// A kind of item of a coupon of the day: the shop goods at 5,00 (17 %), the
// service at 30,00 (5 % ISS), the goods sold at 5,00 below their table price
// of 6,00, a lubricant by tax substitution at 3,05 (the printer's "F"), one
// sold at 8,95 below its table price of 9,25, an exempt good at 5,00 ("I") or
// a non-taxed one at 6,45 ("N").
enum class Item { Mercadoria, Servico, AbaixoDaTabela, Substituicao, SubstituicaoAbaixoDaTabela, Isenta, NaoTributada };

// Goods as the till sells them: the product, its table and sale prices,
// its ICMS taxation code, tax situation and rate.
struct Mercadoria {
    int32_t produto;
    const char* tabela;
    const char* venda;
    uint8_t tributacao;
    const char* situacao;
    int aliquota;
};
constexpr int32_t lubrificante = 40, isenta = 41, naoTributada = 42;
const std::pair<Item, Mercadoria> mercadorias[] = {
    {Item::AbaixoDaTabela, {10, "6", "5", 0, "00", 17}},  // the shop product
    {Item::Substituicao, {lubrificante, "3.05", "3.05", 6, "060", 0}},
    {Item::SubstituicaoAbaixoDaTabela, {lubrificante, "9.25", "8.95", 6, "060", 0}},
    {Item::Isenta, {isenta, "5", "5", 4, "040", 0}},
    {Item::NaoTributada, {naoTributada, "6.45", "6.45", 8, "041", 0}},
};

struct CupomComDesconto {
    std::vector<std::pair<Item, int>> itens;  // kind and quantity
    const char* desconto;  // at payment
    bool cancelado = false;  // once concluded
};

struct DiaComDesconto {
    const char* nome;
    std::vector<CupomComDesconto> cupons;
    const char* servicos;  // the map's
    const char* totalizadores;  // as `slotsDoMapa` writes them
    const char* registro60A;  // the day's 60A lines, each "code cents"
    const char* partes;  // each live item's share of its coupon's discount, by coupon and item
    // The coupons of the day as another till left them, an UPDATE's SET and
    // WHERE over them: booked apart from the day's reduction.
    const char* apartados = nullptr;
    // The printer's model: the MP-2000 counts the day's discounts from the
    // coupons, the MP-3000 from the type-60 rows of the reduction.
    NmModeloECFEnum modelo = ModeloECFBematechMP2000FITH;
    // The map's substitution, exempt and non-incidence totals.
    const char* fixos = "F 0, I 0, N 0";
};

void PrintTo(const DiaComDesconto& d, std::ostream* os)
{
    *os << d.nome;
}

// The day of 05/03/2024 of the printer, sold with discounts at payment,
// reduced that night and opened the next morning, its reduction stored.
class DiaComDescontoNoPagamento : public DiaComServico, public ::testing::WithParamInterface<DiaComDesconto> {
protected:
    DiaComDescontoNoPagamento() { modelo = GetParam().modelo; }

    void SetUp() override
    {
        DiaComServico::SetUp();
        if (IsSkipped())
            return;
        semCombustivel();
        for (const auto& [codigo, tributacao, situacao] :
             {std::tuple{lubrificante, 6, "060"}, {isenta, 4, "040"}, {naoTributada, 8, "041"}}) {
            produto(codigo, 50, 1.0, 5.0);
            executar(QStringLiteral("UPDATE Produto SET No_TribIcms = %1, Ic_Ativo = 1, No_SitTributaria = '%3' "
                                    "WHERE Cd_Produto = %2")
                         .arg(tributacao)
                         .arg(codigo)
                         .arg(QLatin1String(situacao)));
        }
        // The margin account the closing books every product's sale to.
        for (const char* conta : {"2, 2, Null, Null", "20, 2, 1, Null", "201, 2, 1, 1"})
            executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, "
                                    "Cd_Nivel2, Cd_Nivel3) VALUES (1, %1)")
                         .arg(QLatin1String(conta)));
        executar(QStringLiteral("UPDATE Produto SET Cd_ContaMargemContribuicao = 201"));
    }

    // The day's closing, in its words.
    std::string fecharODia()
    {
        FechamentoDoDia fechamento(sistema);
        QString resultado;
        fechamento.fecharDia(Data::civil(produtos::dia(5).date()), false, resultado);
        return resultado.toStdString();
    }

    // The goods stored through the coupon object, then printed under the
    // product's taxation.
    void venderMercadoria(const Mercadoria& m, uint8_t noItem, int quantidade)
    {
        VOItemCupomFiscal& item =
            preencher(cupom.ObBOItemCupomFiscal(), m.produto, quantidade, noItem, cupom.ObVO().No_CupomFiscal);
        item.Vl_UnitTabela = Currency::deTextoSql(QLatin1String(m.tabela));
        item.Vl_UnitVenda = Currency::deTextoSql(QLatin1String(m.venda));
        item.Tx_Icms = float(m.aliquota);
        item.No_TribIcms = QString::number(m.tributacao);
        item.No_SitTributaria = QLatin1String(m.situacao);
        item.Cd_PonVen = 1;
        ASSERT_TRUE(cupom.VenderItem(true));
        VOProduto produto;
        produto.No_Tipo = TipoProdutos;
        produto.Nm_Produto = QStringLiteral("ITEM");
        produto.Cd_Unidade = QStringLiteral("UN");
        produto.No_TribIcms = m.tributacao;
        produto.Tx_Icms = Currency::deInteiro(m.aliquota);
        driver->VenderItem(item, produto, sistema.ObBOEmpresaUsuaria());
        guardarTotaisDaImpressora();
        cupom.Salvar();
    }

    void venderODia()
    {
        irPara(Data::civil(QDate(2024, 3, 5), QTime(10, 0)));
        int32_t recebimento = 0;
        for (const CupomComDesconto& c : GetParam().cupons) {
            abrir();
            // The printer's reduction counter of the day, as the till stores it.
            cupom.ObVO().Qt_ContReducoes = driver->No_ContadorReducoes();
            cupom.Salvar();
            uint8_t noItem = 0;
            for (const auto& [tipo, quantidade] : c.itens) {
                switch (tipo) {
                case Item::Mercadoria: ASSERT_NO_FATAL_FAILURE(venderItem(++noItem, quantidade)); break;
                case Item::Servico: ASSERT_NO_FATAL_FAILURE(venderServico(++noItem, quantidade)); break;
                default: {
                    const auto m = std::find_if(std::begin(mercadorias), std::end(mercadorias),
                                                [&](const auto& par) { return par.first == tipo; });
                    ASSERT_NO_FATAL_FAILURE(venderMercadoria(m->second, ++noItem, quantidade));
                }
                }
            }
            ASSERT_NO_FATAL_FAILURE(concluir(++recebimento, Currency::deTextoSql(QLatin1String(c.desconto))));
            // Cancelled as the till cancels the last coupon: on the printer,
            // then in the database.
            if (c.cancelado) {
                ASSERT_TRUE(driver->CancelarUltimoCupom());
                cupom.Excluir();
            }
        }
        irPara(Data::civil(QDate(2024, 3, 5), QTime(22, 0)));
        driver->ImprimirReducaoZ();
        irPara(Data::civil(QDate(2024, 3, 6), QTime(7, 0)));
        ASSERT_TRUE(driver->AbrirDia());
        gravarReducao();
    }

    // The printer's net sale of the day, by its reduction Z.
    Currency vendaLiquidaDaReducao()
    {
        const ReducaoZECF z = ecf.estado().memoriaFiscal.back();
        return centavos(z.gtFinal - z.gtInicial - z.totais.cancelamentos - z.totais.descontos);
    }

    // The day's record 60A, each line as its totaliser's code and amount in cents.
    QString registro60A()
    {
        DALExportacaoFiscoEstadual dal;
        dal.setObVOSistema(&sistema.ObVO());
        QString texto;
        int32_t linhas = 0;
        EXPECT_TRUE(dal.geraRegistro60_CF_A(produtos::dia(5), 1, texto, linhas));
        QStringList lidas;
        for (const QString& l : texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            lidas << l.mid(31, 4).trimmed() + QLatin1Char(' ') + QString::number(l.mid(35, 12).toLongLong());
        return lidas.join(QStringLiteral(", "));
    }

    // The printer's coupons marked deleted, whatever day they are booked to.
    std::set<int32_t> excluidosDaImpressora()
    {
        std::set<int32_t> numeros;
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT No_CupomFiscal FROM CupomFiscal WHERE Ic_Excluido <> 0 AND No_Impressora = 1"),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        for (; !rs.Eof(); rs.MoveNext())
            numeros.insert(rs.valor(QStringLiteral("No_CupomFiscal")).paraLong());
        return numeros;
    }

    // The map's substitution, exempt and non-incidence totals, as "F x, I y, N z".
    static std::string fixos(const VOMapaResumoECF& m)
    {
        return QStringLiteral("F %1, I %2, N %3")
            .arg(m.Vl_SubTrib.paraTextoSql(), m.Vl_Isentas.paraTextoSql(), m.Vl_NaoIncidencia.paraTextoSql())
            .toStdString();
    }

    // Every live item's share of its coupon's discount, quantity times its
    // stored per-unit share, as "coupon/item share".
    QString partesDosItens()
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT I.No_CupomFiscal, I.No_Item, I.Qt_Unidade * I.Vl_AltFinalCupom AS Parte "
                               "FROM ItemCupomFiscal I INNER JOIN CupomFiscal C ON C.No_CupomFiscal = I.No_CupomFiscal "
                               "AND C.Dt_Emissao = I.Dt_Emissao WHERE C.Dt_Movimento = %1 AND C.Ic_Excluido = 0 "
                               "AND I.Ic_Excluido = 0 AND C.Vl_DescontoCF > 0 ORDER BY I.No_CupomFiscal, I.No_Item")
                    .arg(DialetoSql::date(produtos::dia(5))),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList partes;
        for (; !rs.Eof(); rs.MoveNext())
            partes << QStringLiteral("%1/%2 %3")
                          .arg(rs.valor(QStringLiteral("No_CupomFiscal")).paraLong())
                          .arg(rs.valor(QStringLiteral("No_Item")).paraLong())
                          .arg(rs.valor(QStringLiteral("Parte")).paraCurrency().paraTextoSql());
        return partes.join(QStringLiteral(", "));
    }
};

// Built from the coupons, the map takes each coupon's discount out of its
// goods' slot and its services (and so the ISS slot), the shares adding up to
// the discount to the cent: its net sale is the reduction's, it is stored as
// built, the items keep their per-unit shares, and the day's "Conferência"
// builds and stores the same map by itself, and so does the day's closing,
// which closes the day; record 60A then carries the services net of their
// share as the goods.
TEST_P(DiaComDescontoNoPagamento, MapaConfereEGravaComoAReducao)
{
    const DiaComDesconto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(venderODia());
    if (c.apartados)
        executar(QStringLiteral("UPDATE CupomFiscal SET %1").arg(QLatin1String(c.apartados)));
    const std::set<int32_t> cancelados = excluidosDaImpressora();

    BOMapaResumoECF mapa;
    construirMapa(mapa);
    const VOMapaResumoECF& m = mapa.ObVO();
    EXPECT_EQ(m.Vl_GTotalFinal - m.Vl_GTotalInicial - m.Vl_Cancelamentos - m.Vl_Descontos, vendaLiquidaDaReducao());
    EXPECT_EQ(m.Vl_Servicos.paraTextoSql().toStdString(), c.servicos);
    EXPECT_EQ(slotsDoMapa(m).toStdString(), c.totalizadores);
    EXPECT_EQ(fixos(m), c.fixos);
    try {
        mapa.Incluir();
    } catch (const Erro& e) {
        ADD_FAILURE() << e.descricao().toStdString();
    }
    EXPECT_EQ(mapasDoDia(), 1);
    EXPECT_EQ(partesDosItens().toStdString(), c.partes);

    executar(QStringLiteral("DELETE FROM MapaResumoECF WHERE Dt_Movimento = %1").arg(DialetoSql::date(produtos::dia(5))));
    EXPECT_EQ(conferirODia().toStdString(), "passou");
    ASSERT_EQ(mapasDoDia(), 1);
    const VOMapaResumoECF g = mapaGravado();
    EXPECT_EQ(g.Vl_GTotalFinal - g.Vl_GTotalInicial - g.Vl_Cancelamentos - g.Vl_Descontos, vendaLiquidaDaReducao());
    EXPECT_EQ(g.Vl_Servicos.paraTextoSql().toStdString(), c.servicos);
    EXPECT_EQ(slotsDoMapa(g).toStdString(), c.totalizadores);
    EXPECT_EQ(fixos(g), c.fixos);
    EXPECT_EQ(registro60A().toStdString(), c.registro60A);
    // Every coupon of the reduction is booked to it, those cancelled at
    // the till too, and those stay cancelled.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM CupomFiscal WHERE No_Impressora = 1 AND "
                                    "Vl_GTotal > %1 AND Vl_GTotal <= %2 AND "
                                    "(Dt_Movimento IS NULL OR Dt_Movimento <> %3 OR Qt_ContReducoes <> %4)")
                         .arg(g.Vl_GTotalInicial.paraTextoSql(), g.Vl_GTotalFinal.paraTextoSql(),
                              DialetoSql::date(produtos::dia(5)))
                         .arg(g.Qt_ContReducoes)),
              0);
    EXPECT_EQ(excluidosDaImpressora(), cancelados);

    // The closing makes the same map by itself and closes the day.
    executar(QStringLiteral("DELETE FROM MapaResumoECF WHERE Dt_Movimento = %1").arg(DialetoSql::date(produtos::dia(5))));
    EXPECT_EQ(fecharODia(), "Realizado com sucesso!");
    ASSERT_EQ(mapasDoDia(), 1);
    const VOMapaResumoECF f = mapaGravado();
    EXPECT_EQ(slotsDoMapa(f).toStdString(), c.totalizadores);
    EXPECT_EQ(fixos(f), c.fixos);
    EXPECT_EQ(registro60A().toStdString(), c.registro60A);
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_UltimoFechamento AS v FROM EmpresaUsuaria")).paraData(), produtos::dia(5));
}

// A coupon of goods and a service cancelled at the till once concluded,
// and a smaller one after it; with discounts at payment of 3 and 1, or none.
const std::vector<CupomComDesconto> canceladoComDesconto{{{{Item::Mercadoria, 4}, {Item::Servico, 3}}, "3", true},
                                                         {{{Item::Mercadoria, 2}, {Item::Servico, 1}}, "1"}};
const std::vector<CupomComDesconto> canceladoSemDesconto{{{{Item::Mercadoria, 4}, {Item::Servico, 3}}, "0", true},
                                                         {{{Item::Mercadoria, 2}, {Item::Servico, 1}}, "0"}};
const char* const slotsDoCanceladoComDesconto =
    "01 ICMS 17 9.75, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 29.25";
const char* const slotsDoCanceladoSemDesconto =
    "01 ICMS 17 10, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 30";
const char* const registro60ADoCanceladoComDesconto = "CANC 10700, DESC 400, ISS 2925, 1700 975";
const char* const registro60ADoCanceladoSemDesconto = "CANC 11000, ISS 3000, 1700 1000";
// Lubricant with 0,11 off at payment and a service with 0,40 off: the
// substitution total loses its own 0,11 and the services their 0,40.
const std::vector<CupomComDesconto> substituicaoEServico{{{{Item::Substituicao, 2}}, "0.11"},
                                                         {{{Item::Servico, 1}}, "0.4"}};
// 2 x 5,00 at 17 % and 6,45 non-taxed, 0,50 off: 0,30 and 0,20.
const std::vector<CupomComDesconto> naoTributadaComDesconto{
    {{{Item::Mercadoria, 2}, {Item::NaoTributada, 1}}, "0.5"}};
// Stored by a till without the printer's reduction counter.
const char* const semContador = "Qt_ContReducoes = 0 WHERE No_Impressora = 1";

const DiaComDesconto diasComDesconto[] = {
    {"SoServico", {{{{Item::Servico, 3}}, "3"}}, "87",
     "01 ICMS 17 0, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 87", "DESC 300, ISS 8700", "3/1 3"},
    // The goods' share 0.5456 to 0.55, the service's 2.4546 to 2.45: 3.00.
    {"MercadoriaEServico", {{{{Item::Mercadoria, 4}, {Item::Servico, 3}}, "3"}}, "87.55",
     "01 ICMS 17 19.45, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 87.55",
     "DESC 300, ISS 8755, 1700 1945", "3/1 0.5456, 3/2 2.4546"},
    // Each line's 0.025 goes to 0.02; the cent left goes to the first.
    {"DuasLinhasAMeioPorCento", {{{{Item::Mercadoria, 1}, {Item::Mercadoria, 1}}, "0.05"}}, "0",
     "01 ICMS 17 9.95, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 0", "DESC 5, 1700 995",
     "3/1 0.025, 3/2 0.025"},
    {"DuasLinhasAMeioPorCentoComServico",
     {{{{Item::Mercadoria, 1}, {Item::Mercadoria, 1}, {Item::Servico, 1}}, "0.2"}}, "29.85",
     "01 ICMS 17 9.95, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 29.85",
     "DESC 20, ISS 2985, 1700 995", "3/1 0.025, 3/2 0.025, 3/3 0.15"},
    // The cancelled coupon's 107.00 in the cancellations, its 3.00 still in
    // the printer's discounts beside the next coupon's 1.00.
    {"CanceladoDepoisDoDesconto", canceladoComDesconto, "29.25", slotsDoCanceladoComDesconto,
     registro60ADoCanceladoComDesconto, "5/1 0.25, 5/2 0.75"},
    // The items' 3.00 below the table and the 1.00 at payment: the
    // model's discounts are 4.00, as the printer's.
    {"AbaixoDaTabelaComDesconto", {{{{Item::AbaixoDaTabela, 3}}, "1"}}, "0",
     "01 ICMS 17 14, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 0", "DESC 400, 1700 1400",
     "3/1 0.9999"},
    // Coupons booked apart from the reduction, one cancelled at the till:
    // the day's "Conferência" books them all to it.
    {"CanceladoSemContador", canceladoComDesconto, "29.25", slotsDoCanceladoComDesconto,
     registro60ADoCanceladoComDesconto, "5/1 0.25, 5/2 0.75", semContador},
    {"CanceladoSemContadorNemDesconto", canceladoSemDesconto, "30", slotsDoCanceladoSemDesconto,
     registro60ADoCanceladoSemDesconto, "", semContador},
    {"CanceladoSemDiaDeMovimento", canceladoSemDesconto, "30", slotsDoCanceladoSemDesconto,
     registro60ADoCanceladoSemDesconto, "", "Dt_Movimento = NULL WHERE Ic_Excluido <> 0"},
    // Discounts at payment on no taxed good, less than a real away from
    // the substitution share: each share comes off its own total once.
    {"ServicoCom40Centavos", {{{{Item::Servico, 1}}, "0.4"}}, "29.6", "01 ICMS 17 0, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 29.6",
     "DESC 40, ISS 2960", "3/1 0.4"},
    {"ServicoComUmReal", {{{{Item::Servico, 1}}, "1"}}, "29", "01 ICMS 17 0, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 29", "DESC 100, ISS 2900",
     "3/1 1"},
    {"SubstituicaoEServico", substituicaoEServico, "29.6", "01 ICMS 17 0, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 29.6", "F 599, DESC 51, ISS 2960",
     "3/1 0.11, 4/1 0.4", nullptr, ModeloECFBematechMP2000FITH, "F 5.99, I 0, N 0"},
    {"SubstituicaoEServicoNoModelo7", substituicaoEServico, "29.6", "01 ICMS 17 0, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 29.6",
     "F 599, DESC 51, ISS 2960", "3/1 0.11, 4/1 0.4", nullptr, ModeloECFBematechMP3000FITH, "F 5.99, I 0, N 0"},
    // 11,10 with 0,23 off: the lubricant's 0,1264 to 0,13, the exempt
    // good's 0,1036 to 0,10.
    {"SubstituicaoEIsenta", {{{{Item::Substituicao, 2}, {Item::Isenta, 1}}, "0.23"}}, "0",
     "01 ICMS 17 0, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 0", "F 597, I 490, DESC 23", "3/1 0.1264, 3/2 0.1036", nullptr,
     ModeloECFBematechMP2000FITH, "F 5.97, I 4.9, N 0"},
    // The 0,30 below the table is in the day's discounts, not in the
    // substitution total: only the 0,11 at payment comes off it.
    {"SubstituicaoAbaixoDaTabela", {{{{Item::SubstituicaoAbaixoDaTabela, 1}, {Item::Substituicao, 2}}, "0.11"}}, "0",
     "01 ICMS 17 0, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 0", "F 1494, DESC 41", "3/1 0.0654, 3/2 0.0446", nullptr,
     ModeloECFBematechMP2000FITH, "F 14.94, I 0, N 0"},
    {"SoSubstituicao", {{{{Item::Substituicao, 2}}, "0.11"}}, "0", "01 ICMS 17 0, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 0",
     "F 599, DESC 11", "3/1 0.11", nullptr, ModeloECFBematechMP2000FITH, "F 5.99, I 0, N 0"},
    {"NaoTributada", {{{{Item::Mercadoria, 2}, {Item::NaoTributada, 1}}, "0"}}, "0",
     "01 ICMS 17 10, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 0", "N 645, 1700 1000", "", nullptr, ModeloECFBematechMP2000FITH,
     "F 0, I 0, N 6.45"},
    {"NaoTributadaComDesconto", naoTributadaComDesconto, "0", "01 ICMS 17 9.7, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 0",
     "N 625, DESC 50, 1700 970", "3/1 0.304, 3/2 0.196", nullptr, ModeloECFBematechMP2000FITH, "F 0, I 0, N 6.25"},
    {"NaoTributadaComDescontoNoModelo7", naoTributadaComDesconto, "0",
     "01 ICMS 17 9.7, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 0", "N 625, DESC 50, 1700 970", "3/1 0.304, 3/2 0.196",
     nullptr, ModeloECFBematechMP3000FITH, "F 0, I 0, N 6.25"},
    // 16,45 with 0,14 off: 0,0426, 0,0549 and 0,0426 to 0,04, 0,05 and 0,04;
    // the cent left goes to the non-taxed good, whose share rounding cut the
    // most, neither to the first line nor to the last.
    {"SobraParaALinhaMaisCortada",
     {{{{Item::Mercadoria, 1}, {Item::NaoTributada, 1}, {Item::Isenta, 1}}, "0.14"}}, "0",
     "01 ICMS 17 4.96, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 0",
     "I 496, N 639, DESC 14, 1700 496", "3/1 0.0426, 3/2 0.0549, 3/3 0.0426", nullptr, ModeloECFBematechMP2000FITH,
     "F 0, I 4.96, N 6.39"},
    // Two lines of 5,00 with 0,05 off, 0,025 each: the even 0,02 each, the
    // cent left to the first line, whichever its kind.
    {"EmpateTributadaAntesDaIsenta", {{{{Item::Mercadoria, 1}, {Item::Isenta, 1}}, "0.05"}}, "0",
     "01 ICMS 17 4.97, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 0", "I 498, DESC 5, 1700 497", "3/1 0.025, 3/2 0.025",
     nullptr, ModeloECFBematechMP2000FITH, "F 0, I 4.98, N 0"},
    {"EmpateIsentaAntesDaTributada", {{{{Item::Isenta, 1}, {Item::Mercadoria, 1}}, "0.05"}}, "0",
     "01 ICMS 17 4.98, 02 ICMS 12 0, 03 ICMS 7 0, 04 ICMS 25 0, 05 ICMS 18 0, 06 ISS 5 0", "I 497, DESC 5, 1700 498", "3/1 0.025, 3/2 0.025",
     nullptr, ModeloECFBematechMP2000FITH, "F 0, I 4.97, N 0"},
};
INSTANTIATE_TEST_SUITE_P(Dias, DiaComDescontoNoPagamento, ::testing::ValuesIn(diasComDesconto),
                         [](const ::testing::TestParamInfo<DiaComDesconto>& i) { return std::string(i.param.nome); });

}  // namespace
