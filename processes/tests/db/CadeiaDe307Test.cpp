#include "BPAtualizarBancoDeDados.h"
#include "CaixaQueAnota.h"
#include "PassoDeAtualizacao.h"

#include <QMap>

namespace {

// Where the database the chain makes from 307 may differ from a new one
// made from the catalogue, and what brings the two together.
const QMap<QString, QString>& permitidas()
{
    static const QMap<QString, QString> lista = {
    {"Chave primária de temprelcaixa14: nenhuma em a, (id_preparador, no_ordem) em b", "the work table keyed by its preparer: re-created by the project's step 504"},
    {"Chave primária de temprelpagamento1: nenhuma em a, (id_preparador, no_ordem) em b", "the work table keyed by its preparer: re-created by the project's step 504"},
    {"Chave primária de temprelproduto5: nenhuma em a, (id_preparador, no_ordem) em b", "the work table keyed by its preparer: re-created by the project's step 504"},
    {"Chave primária de temprelrecebimento4: nenhuma em a, (id_preparador, no_ordem) em b", "the work table keyed by its preparer: re-created by the project's step 504"},
    {"Coluna conciliacaoestoquesistubulacao.qt_diferenca: tipo double precision em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna conpag.qt_diasprazo: NOT NULL em a, NULL em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna conpag.qt_diasprazo: padrão 0 em a, nenhum em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna cupomfiscal.no_contadorcupomfiscal: NOT NULL em a, NULL em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna cupomfiscal.no_contadorcupomfiscal: padrão 0 em a, nenhum em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna cupomfiscal.vl_naotributadoicms: NOT NULL em a, NULL em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna cupomfiscal.vl_naotributadoicms: padrão 0 em a, nenhum em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna ecf.ds_gtotalcriptografado: tipo varchar(50) em a, varchar(100) em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna ecf.qt_viasbobinaecf: só em b", "no step adds it (419 has none): the project's step 505 adds it"},
    {"Coluna empresausuaria.cd_bancoemissaoboleta: tipo smallint em a, integer em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna empresausuaria.ds_mensagemzav: tipo varchar(90) em a, varchar(200) em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna empresausuaria.ic_confirmardiferencagtecfemcupons: NOT NULL em a, NULL em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna empresausuaria.ic_confirmardiferencagtecfemcupons: padrão 0 em a, nenhum em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna empresausuaria.ic_fazersangriadedinheiroporlancamento: NOT NULL em a, NULL em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna empresausuaria.ic_fazersangriadedinheiroporlancamento: padrão 0 em a, nenhum em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna empresausuaria.no_tipoimpressaoboleta: tipo smallint em a, integer em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.cd_cfopitem: tipo varchar(4) em a, varchar(5) em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.cd_produtoitem: NOT NULL em a, NULL em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.qt_unidadeitem: tipo double precision em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.tx_descontoitem: tipo numeric em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.tx_descontoitem: tipo numeric(19,4) em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.tx_icms: tipo numeric em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.tx_icms: tipo numeric(19,4) em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.tx_ipi: tipo numeric em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.tx_ipi: tipo numeric(19,4) em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.vl_credicms: tipo double precision em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.vl_descontoitem: tipo numeric em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.vl_descontoitem: tipo numeric(19,4) em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.vl_despesas: tipo double precision em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.vl_frete: tipo double precision em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.vl_icmsstitem: tipo double precision em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.vl_ipiitem: tipo double precision em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.vl_rateioacrescimogeral: tipo double precision em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.vl_rateiodescontogeral: tipo double precision em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.vl_totalitem: tipo numeric em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.vl_totalitem: tipo numeric(19,4) em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.vl_unitfinal: tipo double precision em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotaentrada.vl_unitnota: tipo double precision em a, real em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotasaida.vl_basecalculoicmsstanterior: padrão 0 em a, nenhum em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna itemnotasaida.vl_icmsstanterior: padrão 0 em a, nenhum em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna notasaida.ic_destacadoicmsst: padrão 0 em a, nenhum em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna pessoa.cd_imunicipal: só em a", "the step's column the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Coluna pessoa.ds_complemento: tipo varchar(50) em a, varchar(40) em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna reducaoz.qt_contreducoes: NOT NULL em a, NULL em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna reducaoz.vl_gtotalfinal: NOT NULL em a, NULL em b", "the step's form against the catalogue's: settled by the project's step 506"},
    {"Coluna temprelcaixa14.cd_caixa: só em b", "the work table keyed by its preparer: re-created by the project's step 504"},
    {"Coluna temprelcaixa14.id_preparador: só em b", "the work table keyed by its preparer: re-created by the project's step 504"},
    {"Coluna temprelcaixa14.no_ordem: só em b", "the work table keyed by its preparer: re-created by the project's step 504"},
    {"Coluna temprelpagamento1.id_preparador: só em b", "the work table keyed by its preparer: re-created by the project's step 504"},
    {"Coluna temprelpagamento1.no_ordem: só em b", "the work table keyed by its preparer: re-created by the project's step 504"},
    {"Coluna temprelproduto5.id_preparador: só em b", "the work table keyed by its preparer: re-created by the project's step 504"},
    {"Coluna temprelproduto5.no_ordem: só em b", "the work table keyed by its preparer: re-created by the project's step 504"},
    {"Coluna temprelrecebimento4.id_preparador: só em b", "the work table keyed by its preparer: re-created by the project's step 504"},
    {"Coluna temprelrecebimento4.no_ordem: só em b", "the work table keyed by its preparer: re-created by the project's step 504"},
    {"Estrangeira cupomfiscal (cd_pessoausuaria, cd_cliente, id_empenho): só em a", "the step's foreign key against the catalogue's: settled by the project's step 506"},
    {"Estrangeira itemnotaentrada (cd_pessoausuaria): só em a", "the step's foreign key against the catalogue's: settled by the project's step 506"},
    {"Estrangeira itemnotaentrada (cd_pessoausuaria, cd_lancamentocardex): só em a", "the step's foreign key against the catalogue's: settled by the project's step 506"},
    {"Estrangeira itemnotaentrada (cd_pessoausuaria, cd_produtoitem): só em a", "the step's foreign key against the catalogue's: settled by the project's step 506"},
    {"Estrangeira itemnotaentrada (cd_pessoausuaria, no_entrada): só em b", "the step's foreign key against the catalogue's: settled by the project's step 506"},
    {"Estrangeira itemnotaentrada (no_entrada): só em a", "the step's foreign key against the catalogue's: settled by the project's step 506"},
    {"Estrangeira reducaoz (cd_pessoausuaria): só em a", "the step's foreign key against the catalogue's: settled by the project's step 506"},
    {"Índice abastecimento.abastecimento_06: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice abastecimento.abastecimento_07: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice abastecimento.abastecimento_08: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice abastecimento.abastecimento_09: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice abastecimento.abastecimento_10: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice abastecimento.abastecimento_11: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice abastecimento.abastecimento_12: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cardex.cardex_04: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cardex.cardex_05: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cardex.cardex_06: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cardex.cardex_07: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cardex.cardex_08: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cardex.cardex_09: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice conciliacaoestoquesistubulacao.xif214conciliacaoestoquesistubulacao: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cupomfiscal.cupomfiscal_12: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cupomfiscal.cupomfiscal_13: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cupomfiscal.cupomfiscal_14: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cupomfiscal.cupomfiscal_15: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cupomfiscal.cupomfiscal_17: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cupomfiscal.cupomfiscal_18: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cupomfiscal.cupomfiscal_19: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cupomfiscal.cupomfiscal_20: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice cupomfiscal.cupomfiscal_21: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice divergenciacaixa.xif215divergenciacaixa: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice divergenciacaixa.xif216divergenciacaixa: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice itemcupomfiscal.cardex_10: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice itemcupomfiscal.cupomfiscal_16: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice itemcupomfiscal.itemcupomfiscal_01: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice itemcupomfiscal.itemcupomfiscal_02: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice itemcupomfiscal.itemcupomfiscal_03: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice itemcupomfiscal.itemcupomfiscal_04: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice itemcupomfiscal.itemcupomfiscal_06: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice itemnotaentrada.itemnotaentrada_02: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice itemnotaentrada.xif143itemnotaentrada: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice itemnotaentrada.xif79itemnotaentrada: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice itemnotaentrada.xif80itemnotaentrada: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice itemnotaentrada.xif81itemnotaentrada: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice itemnotasaida.itemnotasaida_01: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice itemnotasaida.itemnotasaida_02: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice recebimento.recebimento_02: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice recebimento.recebimento_03: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice recebimento.recebimento_04: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice recebimento.recebimento_05: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice recebimento.recebimento_06: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    {"Índice zav.xif222zav: só em a", "the step's index the catalogue lacks: the catalogue to take it, step 506 on earlier builds"},
    };
    return lista;
}

// From the version-307 database to the revision in one run, every step in
// turn, the driver's boxes answered; then the schema compared with the
// catalogue's, table by table, column by column, key by key: a difference
// not on the list fails with its line.
TEST_F(PassoDeAtualizacao, CadeiaDe307AteARevisaoComparadaComOCatalogo)
{
    if (!naVersao(307))
        GTEST_SKIP() << "banco de teste indisponivel";
    const teste::CaixaQueAnota caixas;
    atualizarAte(BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
    sistema->AbrirConexao(QStringLiteral("Teste"));
    const QStringList diferencas = EsquemaNoBanco::diferencas(
        EsquemaNoBanco::ler(conexao()), EsquemaNoBanco::doCatalogo(Catalogo::padrao(), conexao().motor()));
    sistema->FecharConexao(QStringLiteral("Teste"));
    for (const QString& linha : diferencas)
        EXPECT_TRUE(permitidas().contains(linha)) << linha.toStdString();
}

}  // namespace
