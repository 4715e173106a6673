#include "EstacaoDemo.h"

#include "ArquivoDeChavePrivada.h"
#include "AssinaturaEAD.h"
#include "BOSistema.h"
#include "Caminhos.h"
#include "Connection.h"
#include "Currency.h"
#include "CriadorBanco.h"
#include "DALECF.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "Erro.h"
#include "FigurasDosEstados.h"
#include "Recordset.h"
#include "Relogio.h"
#include "Data.h"
#include "SimuladorCBC04.h"
#include "VOECF.h"
#include "VOSistema.h"
#include "VOUsuario.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

const QString Rotulo = QStringLiteral("EstacaoDemo.preparar");

// The software fiscal printer's own serial number and the model whose driver
// speaks to it.
const QString SerieDoSimulador = QStringLiteral("BE0000SIM000001");
constexpr NmModeloECFEnum ModeloDoSimulador = ModeloECFBematechMP3000FITH;

// A user of the company, staff member `funcionario`, with every right.
QString usuarioComTodosOsDireitos(int32_t codigo, const QString& login, int32_t funcionario)
{
    VOUsuario usuario;
    usuario.setDs_Senha(EstacaoDemo::Senha);
    QStringList colunas{QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_Usuario"),
                        QStringLiteral("Nm_Usuario"), QStringLiteral("Ds_CriptoSenha"),
                        QStringLiteral("Cd_Funcionario")};
    QStringList valores{QString::number(EstacaoDemo::Empresa), QString::number(codigo),
                        QLatin1Char('\'') + login + QLatin1Char('\''),
                        QLatin1Char('\'') + usuario.Ds_CriptoSenha + QLatin1Char('\''), QString::number(funcionario)};
    for (const DescritorPropriedade& p : VOUsuario::Tabela().itens()) {
        if (QLatin1String(p.nome).startsWith(QLatin1String("Fl"))) {
            colunas << QLatin1String(p.nome);
            valores << QStringLiteral("'1'");
        }
    }
    return QStringLiteral("INSERT INTO Usuario (%1) VALUES (%2)").arg(colunas.join(QStringLiteral(", ")),
                                                                     valores.join(QStringLiteral(", ")));
}

// The forecourt of the box simulator: its nozzles as pumps 1, 2, ... in its
// order, selling the fuel at its price, released for each dispensing (so the
// cashier's first login asks for no shift change) and held by the
// attendant's shift (a dispensing is stored with the shift of its nozzle);
// the automation of this computer, whose counter stands before the box's
// first record, 0.
QStringList pista()
{
    const QString computador = DialetoSql::text(VOSistema::Nm_Computador());
    QStringList sql{
        QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco, No_Tipo, Cd_Unidade, "
                       "Fl_VendBomba, No_SitTributaria, No_TribIcms, Ic_Ativo, Ic_PermitidoVenderFracaoDeUnidade) "
                       "VALUES (%1, %2, 'GASOLINA', %3, 1, 'LT', 1, '60', 6, 1, 1)")
            .arg(EstacaoDemo::Empresa)
            .arg(EstacaoDemo::Combustivel)
            .arg(DialetoSql::money(Currency::deUnidades(SimuladorCBC04::PrecoInicialEmMilesimos * 10))),
        QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, 'FRENTISTA')").arg(EstacaoDemo::Frentista),
        QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (%1, %2)")
            .arg(EstacaoDemo::Empresa)
            .arg(EstacaoDemo::Frentista),
        QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario) VALUES (%1, %2, %3)")
            .arg(EstacaoDemo::Empresa)
            .arg(EstacaoDemo::Turno)
            .arg(EstacaoDemo::Frentista),
        QStringLiteral("INSERT INTO AutomacaoBomba (Cd_PessoaUsuaria, No_CompativelPreset, No_ModoEncontrarQuantidade, "
                       "No_PortaAutomacao, Qt_AbastecimentosPerdidos, Qt_TempoVerificarAbastecimentosPerdidos, "
                       "No_ContadorAutomacaoBombas, Cd_ModeloAutomacaoBombas, Nm_ComputadorAutomacao, "
                       "Ic_GerarAbastecimentoDasDiferencasDeEncerrante) VALUES (%1, 0, 1, %2, 0, 60, 999, %3, %4, 0)")
            .arg(EstacaoDemo::Empresa)
            .arg(EstacaoDemo::PortaDaAutomacao)
            .arg(ModeloAutomacaoBombasCBC04)
            .arg(computador),
    };
    // One nozzle a pump: the coupon's closing text names pump and nozzle.
    int32_t bomba = 0;
    for (const QString& endereco : SimuladorCBC04::Bicos) {
        ++bomba;
        sql << QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, Ds_Bomba, Ds_Bico, De_EnderecoLogicoBico, "
                              "Cd_Produto, Cd_AltPreco, No_TipoControleResponsabilidade, Cd_Caixa, "
                              "Nm_ComputadorBaixaAutomatica) VALUES (%1, %2, '%3', '1', '%4', %5, %6, %7, %8, %9)")
                   .arg(EstacaoDemo::Empresa)
                   .arg(bomba)
                   .arg(bomba, 2, 10, QLatin1Char('0'))
                   .arg(endereco)
                   .arg(EstacaoDemo::Combustivel)
                   .arg(AcrescimoPercentualEnum)
                   .arg(ACadaAbastecimento)
                   .arg(EstacaoDemo::Turno)
                   .arg(computador);
    }
    return sql;
}

// The sale screen's point of sale, cash taken with change, and the settled
// sale without an invoice as the company's one sale condition.
QStringList venda()
{
    return {
        QStringLiteral("INSERT INTO PonVen (Cd_PessoaUsuaria, Cd_PonVen, Nm_PonVen) VALUES (%1, 1, 'PISTA')")
            .arg(EstacaoDemo::Empresa),
        QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, Fl_DisNaVenda, "
                       "Fl_eTefCRT, Fl_eTecBanCRT, Fl_AceitarDataAtual, Fl_AceitarValorNegativo, "
                       "Fl_AceitarValorPositivo, Fl_PermitirTrocoNaVenda, Fl_AceitarDuplicidade) "
                       "VALUES (%1, 'DINHEIRO', 1, 0, 0, 1, 1, 1, 1, 1)")
            .arg(EstacaoDemo::Dinheiro),
        QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda21 = 1, No_TipoTelaInicialDeVendas = 1"),
    };
}

// The fuel book's start, which no screen makes: for the n-th fuel (by code)
// pipe system n with tank n (15,000 l, strapping volumes every 50 l) and the
// fuel's nozzles on it; for yesterday, the company's last closed day, an
// opening page closing 10,000 l in tank n with the nozzles' totalisers, and
// the pipe system's stock row of 10,000 l.
QStringList livroDeCombustivel(db::Connection& conexao)
{
    const QDateTime ontem = Data::semHora(Relogio::atual().agora()).addDays(-1);
    const QString dia = DialetoSql::date(ontem);
    QStringList sql{QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(dia)};
    db::Recordset combustiveis;
    combustiveis.Open(QStringLiteral("SELECT Cd_Produto FROM Produto WHERE Cd_PessoaUsuaria = %1 AND Fl_VendBomba <> 0 "
                                     "ORDER BY Cd_Produto")
                          .arg(EstacaoDemo::Empresa),
                      &conexao, db::adOpenStatic, db::adLockReadOnly);
    for (int n = 1; !combustiveis.Eof(); combustiveis.MoveNext(), ++n) {
        const int32_t produto = combustiveis.valor(QStringLiteral("Cd_Produto")).paraLong();
        sql << QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto, Qt_Diferenca) "
                              "VALUES (%1, %2, %3, 0)")
                   .arg(EstacaoDemo::Empresa)
                   .arg(n)
                   .arg(produto)
            << QStringLiteral("INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_SisTubulacao, Cd_Produto, "
                              "Tp_MedidaTanque, Qt_Capacidade) VALUES (%1, %2, %2, %3, %2, 15000)")
                   .arg(EstacaoDemo::Empresa)
                   .arg(n)
                   .arg(produto);
        for (int centimetros = 0; centimetros <= 300; ++centimetros)
            sql << QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) VALUES (%1, %2, %3)")
                       .arg(n)
                       .arg(centimetros)
                       .arg(centimetros * 50);
        sql << QStringLiteral("UPDATE Bomba SET Cd_SisTubulacao = %1 WHERE Cd_PessoaUsuaria = %2 AND Cd_Produto = %3")
                   .arg(n)
                   .arg(EstacaoDemo::Empresa)
                   .arg(produto);
        QString colunas, valores;
        db::Recordset bicos;
        bicos.Open(QStringLiteral("SELECT Cd_Bomba, No_UltEncerrante FROM Bomba WHERE Cd_PessoaUsuaria = %1 AND "
                                  "Cd_Produto = %2 ORDER BY Cd_Bomba")
                       .arg(EstacaoDemo::Empresa)
                       .arg(produto),
                   &conexao, db::adOpenStatic, db::adLockReadOnly);
        for (int linha = 1; linha <= 10 && !bicos.Eof(); ++linha, bicos.MoveNext()) {
            const Variant encerrante = bicos.valor(QStringLiteral("No_UltEncerrante"));
            colunas += QStringLiteral(", No_Bico%1, No_EncFec%1, No_Tanque%1").arg(linha);
            valores += QStringLiteral(", %1, %2, '%3'")
                           .arg(bicos.valor(QStringLiteral("Cd_Bomba")).paraLong())
                           .arg(encerrante.ehNull() ? 0.0 : encerrante.paraDouble(), 0, 'f', 3)
                           .arg(n);
        }
        sql << QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina, Nm_EstFecTanq1, "
                              "Qt_EstFecTanq1, Qt_TotEstFechamento, Qt_EstoqueFechamento%1) VALUES (%2, %3, %4, 1, '%5', "
                              "10000, 10000, 10000%6)")
                   .arg(colunas)
                   .arg(EstacaoDemo::Empresa)
                   .arg(produto)
                   .arg(dia)
                   .arg(n)
                   .arg(valores)
            << QStringLiteral("INSERT INTO EstoqueSisTubulacao (Cd_PessoaUsuaria, Dt_Estoque, Cd_SisTubulacao, Cd_Produto, "
                              "Qt_EstoqueAnt, Qt_Entradas, Qt_Sobras, Qt_Saidas, Qt_Perdas, Qt_Estoque, Fl_CalcFecDiario) "
                              "VALUES (%1, %2, %3, %4, 0, 0, 0, 0, 0, 10000, 0)")
                   .arg(EstacaoDemo::Empresa)
                   .arg(dia)
                   .arg(n)
                   .arg(produto);
    }
    return sql;
}

void preencherBanco(BOSistema& sistema)
{
    VOSistema& vo = sistema.ObVO();
    db::Connection& conexao = vo.ConnectionDb();
    CriadorBanco().criar(conexao);
    vo.IniciarTransacao(Rotulo);
    for (const QString& sql : {
             QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                            "Ic_VendeCombustiveis) VALUES ('4731', 'Comércio varejista de combustíveis', 1)"),
             QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = 'POSTO VEXO DEMONSTRAÇÃO', Nm_Fantasia = 'POSTO VEXO' "
                            "WHERE Cd_Pessoa = 1"),
             QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = '4731'"),
             QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (2, 'OPERADOR DE CAIXA')"),
             QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (1, 2)"),
             QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, %2)")
                 .arg(EstacaoDemo::Gerente)
                 .arg(DialetoSql::text(EstacaoDemo::NomeDoGerente)),
             QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (%1, %2)")
                 .arg(EstacaoDemo::Empresa)
                 .arg(EstacaoDemo::Gerente),
             QStringLiteral("UPDATE SequenciadorGeral SET No_Sequencial = %1 WHERE Nm_Atributo = 'Cd_Pessoa'")
                 .arg(EstacaoDemo::Gerente + 1),
             usuarioComTodosOsDireitos(EstacaoDemo::Usuario, EstacaoDemo::Login, EstacaoDemo::Caixa),
             usuarioComTodosOsDireitos(EstacaoDemo::UsuarioDoGerente, EstacaoDemo::LoginDoGerente,
                                       EstacaoDemo::Gerente),
         })
        conexao.Execute(sql);
    for (const QString& sql : pista() + venda())
        conexao.Execute(sql);
    for (const QString& sql : livroDeCombustivel(conexao))
        conexao.Execute(sql);
    DALECF impressora;
    impressora.setObVOSistema(&vo);
    VOECF& ecf = impressora.ObVO();
    ecf.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    ecf.No_Impressora = EstacaoDemo::Impressora;
    ecf.Cd_ModeloECF = ModeloDoSimulador;
    ecf.No_Serie = SerieDoSimulador;
    // The point of sale binds its printer by the enciphered serial.
    QString serie = SerieDoSimulador;
    ecf.No_SerieCriptografadaBLOWFISH = sistema.Encriptar(serie);
    impressora.Incluir();
    vo.GravarTransacao(Rotulo);
}

}  // namespace

bool EstacaoDemo::preparar(const Banco& banco)
{
    const QString programa = Caminhos::pastaPrograma();
    BOSistema sistema;
    VOSistema& vo = sistema.ObVO();
    vo.ServidorBdPadrao = QDir(programa).filePath(QStringLiteral("Vexo.db"));
    if (QFile::exists(QDir(programa).filePath(QStringLiteral("Vexo.ini"))) || QFile::exists(vo.ServidorBdPadrao))
        return false;
    vo.ServidorBd = vo.ServidorBdPadrao;
    if (banco)
        banco(vo);
    vo.Ds_PathArquivos = QDir(programa).filePath(QStringLiteral("compartilhado"));
    vo.Cd_PessoaUsuaria = Empresa;
    vo.No_Ecf = Impressora;
    // Unset colours are black: the station starts with the programs' own.
    vo.No_CorFundo = 0xFFFFFF;
    vo.No_CorRealceFoco = 0xFFC0C0;
    QDir().mkpath(vo.Ds_PathArquivos);
    if (!FigurasDosEstados::desenhar(vo.Ds_PathArquivos))
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("As figuras dos estados não puderam ser gravadas"), Rotulo);
    sistema.AbrirConexao(Rotulo);
    preencherBanco(sistema);
    sistema.FecharConexao(Rotulo);
    sistema.Salvar();
    // The station's own signing key, readable by this user only.
    if (!AssinaturaEAD::instalarChave(programa, ArquivoDeChavePrivada::gerarRSA(1024)))
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("A chave EAD da estação não pôde ser gravada"), Rotulo);
    return true;
}
