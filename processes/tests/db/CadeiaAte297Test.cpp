/*
 * Upgrades a version-18 test database to 297 and checks its structure against the catalogue,
 * accepting only differences that are already explained. Each difference arrives as one line of
 * text and is looked up in two tables, the one built here and the one from trazidasDepoisDe307();
 * a line found in either passes, and any other fails the test. In these lines "a" is the upgraded
 * database and "b" is the catalogue, so "só em b" marks something the chain has not made by 297.
 * The upgrade must finish before the comparison, because the comparison reads what the steps left
 * in the database.
 */
#include "CaixaQueAnota.h"
#include "PassoDeAtualizacao.h"
#include "TrazidasDepoisDe307.h"

#include <QMap>

namespace {

// Where the database the chain makes at 297 may differ from a new one made
// from the catalogue, and why: a step past 297 brings the object, or the
// catalogue's own layout (names of its indexes and keys, its kinds and
// nullability) differs from the old one and the project's own step past 501
// brings it.
const QMap<QString, QString>& permitidas()
{
    // The key is the whole difference line, matched character by character, so accents, spaces,
    // type names and column order must equal what the comparison writes, and the file must stay in
    // UTF-8. Column order counts: itemnotasaida has the same four key columns on both sides and is
    // listed only because no_nota and cd_tiponf swap places. A re-keyed foreign key gives two
    // lines, as pagamentoporcaixa does for step 377: three columns only in a, two only in b. Some
    // produto columns appear twice with different type names, such as tx_icms with numeric and
    // with numeric(19,4), so either wording is accepted.
    static const QMap<QString, QString> lista = {
    {"Chave primária de itemnotasaida: (cd_pessoausuaria, no_nota, cd_tiponf, no_item) em a, (cd_pessoausuaria, cd_tiponf, no_nota, no_item) em b", "catalogue layout, brought by the project's own step past 501"},
    {"Chave primária de lancaixageral: (cd_pessoausuaria, dt_lancamento, no_lancamentocaixageral) em a, (cd_pessoausuaria, no_lancamentocaixageral) em b", "step 377 re-keys it"},
    {"Coluna automacaobomba.ic_gerarabastecimentodasdiferencasdeencerrante: só em b", "step 471 adds it"},
    {"Coluna bomba.ds_bico: só em b", "step 476 adds it"},
    {"Coluna bomba.ds_bomba: só em b", "step 469 adds it"},
    {"Coluna bomba.no_tipocontroleresponsabilidade: tipo smallint em a, integer em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna bomba.qt_litrosreinicioautomacao: só em b", "step 384 adds it"},
    {"Coluna bomba.qt_reinicioautomacao: só em b", "step 384 adds it"},
    {"Coluna caixa.vl_outroscreditos: só em b", "step 404 adds it"},
    {"Coluna caixa.vl_outrosdebitos: só em b", "step 404 adds it"},
    {"Coluna cliente.ds_observacaonffatura: tipo varchar(50) em a, varchar(255) em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna conciliacaoestoquetanques.qt_estoque: tipo double precision em a, real em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna consultacheque.ic_liberadocomrestricoes: só em b", "step 387 adds it"},
    {"Coluna consultacheque.no_tipoconsulta0: só em b", "step 356 adds it"},
    {"Coluna consultacheque.no_tipoconsulta1: só em b", "step 356 adds it"},
    {"Coluna contaareceber.ds_observacao: tipo varchar(100) em a, varchar(255) em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna contadre.cd_nivel1: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna contadre.cd_nivel2: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna contadre.cd_nivel3: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna cupomfiscal.dt_conclusao: só em b", "step 464 adds it"},
    {"Coluna cupomfiscal.ic_excluido: só em b", "step 464 adds it"},
    {"Coluna cupomfiscal.id_empenho: só em b", "step 453 adds it"},
    {"Coluna despesa.dt_inclusao: só em b", "step 312 adds it"},
    {"Coluna ecf.no_seriecriptografada: só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna ecf.no_seriecriptografadablowfish: só em b", "step 462 adds it"},
    {"Coluna ecf.qt_viasbobinaecf: só em b", "step 420 adds it"},
    {"Coluna empenho.ds_identificadorempenhonavenda: só em b", "step 453 adds it"},
    {"Coluna empresausuaria.cd_bancoemissaoboleta: só em b", "step 379 adds it"},
    {"Coluna empresausuaria.ds_textofinalcf: tipo varchar(200) em a, varchar(500) em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna empresausuaria.ic_confirmardiferencagtecfemcupons: só em b", "step 473 adds it"},
    {"Coluna empresausuaria.ic_fazersangriadedinheiroporlancamento: só em b", "step 469 adds it"},
    {"Coluna empresausuaria.ic_lancarinadiplenciaperdidanofechamentodiario: só em b", "step 395 adds it"},
    {"Coluna empresausuaria.no_tipoimpressaoboleta: só em b", "step 379 adds it"},
    {"Coluna empresausuaria.tx_margemtransferenciaembalagemmaxima: só em b", "step 389 adds it"},
    {"Coluna empresausuaria.tx_margemtransferenciaembalagemminima: só em b", "step 389 adds it"},
    {"Coluna itemcupomfiscal.fl_tipo: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna itemcupomfiscal.ic_excluido: só em b", "step 464 adds it"},
    {"Coluna itemcupomfiscal.vl_altfinalcupom: só em b", "step 373 adds it"},
    {"Coluna itemnotasaida.vl_basecalculoicmsstanterior: só em b", "step 321 adds it"},
    {"Coluna itemnotasaida.vl_icmsstanterior: só em b", "step 321 adds it"},
    {"Coluna lancaixageral.cd_caixa: só em b", "step 429 adds it"},
    {"Coluna lancaixageral.ds_historico: tipo varchar(60) em a, varchar(200) em b", "step 377 re-keys it"},
    {"Coluna lancaixageral.ic_lancamentofeitopelosistema: só em b", "step 429 adds it"},
    {"Coluna lanccbancaria.ds_historico: só em b", "step 374 adds it"},
    {"Coluna lanccbancaria.nm_favorecido: só em b", "step 438 adds it"},
    {"Coluna lmc.ds_precos: só em b", "step 473 adds it"},
    {"Coluna logdocumentoemitidoecf.ic_sangria: só em b", "step 500 adds it"},
    {"Coluna logdocumentoemitidoecf.ic_suprimento: só em b", "step 500 adds it"},
    {"Coluna logdocumentoemitidoecf.no_contadorcdc: só em b", "step 467 adds it"},
    {"Coluna logdocumentoemitidoecf.no_contadorgnf: só em b", "step 467 adds it"},
    {"Coluna logdocumentoemitidoecf.no_contadorgrg: só em b", "step 467 adds it"},
    {"Coluna logdocumentoemitidoecf.vl_documento: só em b", "step 500 adds it"},
    {"Coluna maparesumoecf.dt_emissaoreducaoz: só em b", "step 463 adds it"},
    {"Coluna maparesumoecf.no_contadorreiniciodeoperacao: só em b", "step 463 adds it"},
    {"Coluna maparesumoecf.no_ordemusuario: só em b", "step 463 adds it"},
    {"Coluna notasaida.ic_destacadoicmsst: só em b", "step 321 adds it"},
    {"Coluna produto.cd_contamargemcontribuicao: NOT NULL em a, NULL em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.cd_gruponbm: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.cd_grupoproduto: NOT NULL em a, NULL em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.ds_calculovalortotal: só em b", "step 459 adds it"},
    {"Coluna produto.no_calculovalortotal: só em b", "step 459 adds it"},
    {"Coluna produto.no_tipoproducao: só em b", "step 469 adds it"},
    {"Coluna produto.no_tribcofins: tipo text em a, int em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.no_tribcofins: tipo varchar(1) em a, smallint em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.no_tribicms: tipo text em a, int em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.no_tribicms: tipo varchar(1) em a, smallint em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.no_tribpis: tipo text em a, int em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.no_tribpis: tipo varchar(1) em a, smallint em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.qt_diferencainventarioestoque: tipo double precision em a, real em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.qt_estoqueinicial: tipo double precision em a, numeric(19,4) em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.qt_estoqueinicial: tipo real em a, numeric em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.tx_basecalculo: tipo double precision em a, numeric(19,4) em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.tx_basecalculo: tipo real em a, numeric em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.tx_icms: tipo real em a, numeric em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.tx_icms: tipo real em a, numeric(19,4) em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.tx_icmssub: tipo real em a, numeric em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.tx_icmssub: tipo real em a, numeric(19,4) em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.vl_credicmsmedioinicial: tipo double precision em a, real em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.vl_customedioinicial: tipo double precision em a, real em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.vl_preco: tipo double precision em a, numeric(19,4) em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna produto.vl_preco: tipo real em a, numeric em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna reducaoz.ds_letraindicativamemoriaadicional: só em b", "step 470 adds it"},
    {"Coluna reducaoz.ds_marcaecf: só em b", "step 470 adds it"},
    {"Coluna reducaoz.ds_tipoecf: só em b", "step 470 adds it"},
    {"Coluna tiponf.no_layoutnf: tipo integer em a, smallint em b", "catalogue layout, brought by the project's own step past 501"},
    {"Coluna tiporecebimento.ic_exigirrecebimentomesmovalorcompra: só em b", "step 366 adds it"},
    {"Coluna tiporecebimento.vl_admitidodiferencavalorcompraerecebimento: só em b", "step 366 adds it"},
    {"Estrangeira abastecimento (cd_pessoausuaria): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira abastecimento (cd_pessoausuaria, cd_veiculo): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira bomba (cd_pessoausuaria, cd_produto): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira cartao (cd_pessoausuaria, cd_cliente): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira cliente (cd_pessoausuaria, cd_pag): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira contaapagar (cd_bancocontaapagar): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira contaapagar (cd_pessoausuaria): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira contaapagar (cd_pessoausuaria, cd_fornecedor): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira contaareceber (cd_pessoaavalista): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira contacontabil (cd_despesa): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira cupomfiscal (cd_pessoausuaria, cd_vendedor): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira descarga (cd_pessoausuaria, cd_produtodescarga): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira empenho (cd_pessoausuaria): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira empenho (cd_pessoausuaria, cd_cliente): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira itemcupomfiscal (cd_pessoausuaria, cd_abastecimento): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira itemcupomfiscal (cd_pessoausuaria, cd_lancamentocardex): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira itemcupomfiscal (cd_pessoausuaria, cd_produto): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira itemcupomfiscal (cd_pessoausuaria, cd_sistubulacao): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira itemempenho (cd_pessoausuaria, cd_produto): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira itemnotaentrada (cd_pessoausuaria): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira itemnotaentrada (cd_pessoausuaria, cd_lancamentocardex): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira itemnotaentrada (cd_pessoausuaria, cd_produtoitem): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira itemnotaentrada (no_entrada): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira itemnotasaida (cd_pessoausuaria, cd_lancamentocardex): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira itemnotasaida (cd_pessoausuaria, cd_produto): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira itemnotasaida (cd_pessoausuaria, cd_tiponf, no_nota): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira notasaida (cd_transportador): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira pagamentoporcaixa (cd_pessoausuaria, dt_lancamento, no_lancamentocaixageral): só em a", "step 377 re-keys it"},
    {"Estrangeira pagamentoporcaixa (cd_pessoausuaria, no_lancamentocaixageral): só em b", "step 377 re-keys it"},
    {"Estrangeira restricaodevenda (cd_pessoausuaria): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira restricaodevenda (cd_pessoausuaria, cd_cliente): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira restricaodevenda (cd_pessoausuaria, cd_produto): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira sistubulacao (cd_pessoausuaria, cd_produto): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira tipocartaocliente (cd_pessoausuaria, cd_cliente): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Estrangeira tipocartaocliente (cd_tipocartao): só em a", "catalogue layout, brought by the project's own step past 501"},
    {"Índice cupomfiscal.cupomfiscal_11: só em b", "step 308 creates it"},
    {"Índice estoqueconsolidado.estoqueconsolidado_01: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Índice estoqueconsolidado.estoqueconsolidado_empresa: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Índice estoqueconsolidado.estoqueconsolidado_produto: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Índice itemcupomfiscal.itemcupomfiscal_05: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Índice itemcupomfiscal.itemcupomfiscal_abastecimento: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Índice itemcupomfiscal.itemcupomfiscal_cardex: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Índice itemnotasaida.itemnotasaida_cardex: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Índice lancaixageral.xif220lancaixageral: só em b", "step 429 adds it"},
    {"Índice pagamento.pagamento_01: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Índice pagamentodeconta.pagamentodeconta_01: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Índice pagamentodeconta.pagamentodeconta_02: só em b", "catalogue layout, brought by the project's own step past 501"},
    {"Índice produto.produto_codbarras: só em b", "catalogue layout, brought by the project's own step past 501"},
    };
    // The map is built once, on the first call, and lives until the program ends, so the reference
    // stays valid and the test can call this for every difference without building it again.
    // Callers only ask whether a key exists; the value is the reason kept for the reader and does
    // not affect the result. The steps named as reasons run from 308 to 500, all past 297, which
    // is why their objects are still absent from a. An entry excuses one exact line: "Coluna
    // bomba.ds_bico: só em b" passes, but the same column reported as "só em a" would not match
    // it.
    return lista;
}

// From the version-18 database to 297 in one run, every step in turn; then
// the schema compared with the catalogue's, table by table, column by
// column, key by key: a difference not on the list fails with its line.
TEST_F(PassoDeAtualizacao, CadeiaDe18Ate297ComparadaComOCatalogo)
{
    // This has to come first, since the chain needs its version-18 starting point before any step
    // can run. When it returns false the test is reported as skipped, not failed, and GTEST_SKIP
    // returns from the test body at once, so neither the upgrade nor the comparison touches a
    // database that is not ready. A run that shows this test as skipped therefore says nothing
    // about the chain from 18 to 297.
    if (!naVersao(18))
        GTEST_SKIP() << "banco de teste indisponivel";
    // Declared before the upgrade so that it exists while the steps run, and it lives until the
    // end of the test body; nothing reads it by name, so whatever it contributes comes from its
    // construction and destruction. Moving it below the upgrade would leave the steps running
    // without it. The checks that follow are EXPECT, not ASSERT: a version other than 297 is
    // recorded and the comparison still runs, and each unexplained line is its own failure, so one
    // run shows them all. If the comparison returns no lines, the loop checks nothing and only the
    // version decides the result.
    teste::CaixaQueAnota avisos;
    atualizarAte(297);
    EXPECT_EQ(versao(), 297);
    for (const QString& linha : diferencasDoCatalogo(EsquemaNoBanco::Comparacao::Estrutura))
        EXPECT_TRUE(permitidas().contains(linha) || trazidasDepoisDe307().contains(linha))
            << linha.toStdString();
}

}  // namespace
