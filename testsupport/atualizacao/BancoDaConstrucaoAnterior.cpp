#include "BancoDaConstrucaoAnterior.h"

#include "BOSistema.h"
#include "CaminhosDaConstrucao.h"
#include "ConexaoAberta.h"
#include "Connection.h"
#include "EstacaoDeTeste.h"
#include "EstacaoDemo.h"
#include "VOSistema.h"

#include <QFile>

namespace teste {
namespace {

const QString Rotulo = QStringLiteral("BancoDaConstrucaoAnterior");

// One statement per line, each ended by ";".
QStringList lerComandos(const QString& arquivo)
{
    QFile f(naPastaDasFontes(u"testsupport/atualizacao/construcaoanterior/") + arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("sem o arquivo gravado " + arquivo.toStdString());
    QStringList comandos;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        comandos << linha.chopped(linha.endsWith(QLatin1Char(';')) ? 1 : 0);
    return comandos;
}

void executarEmTransacao(VOSistema& vo, const QStringList& comandos)
{
    ConexaoAberta aberta(vo, Rotulo);
    db::Connection& conexao = vo.ConnectionDb();
    conexao.BeginTrans();
    try {
        for (const QString& comando : comandos) conexao.Execute(comando);
        conexao.CommitTrans();
    } catch (...) {
        conexao.RollbackTrans();
        throw;
    }
    aberta.fechar();
}

}  // namespace

QStringList BancoDaConstrucaoAnterior::criacao(db::Motor motor)
{
    return lerComandos(motor == db::Motor::SQLite ? QStringLiteral("sqlite.sql") : QStringLiteral("postgresql.sql")) +
           lerComandos(QStringLiteral("linhas.sql"));
}

BancoDaConstrucaoAnterior::BancoDaConstrucaoAnterior()
{
    if (!disponivel())
        return;
    BOSistema sistema;
    apontar(sistema.ObVO());
    executarEmTransacao(sistema.ObVO(), criacao(motorEmTeste()));
    executar(posto());
}

void BancoDaConstrucaoAnterior::executar(const QStringList& comandos) const
{
    BOSistema sistema;
    apontar(sistema.ObVO());
    executarEmTransacao(sistema.ObVO(), comandos);
}

QStringList BancoDaConstrucaoAnterior::posto() const
{
    BOSistema sistema;
    apontar(sistema.ObVO());
    ConexaoAberta aberta(sistema.ObVO(), Rotulo);
    const QStringList cadastro = EstacaoDeTeste::cadastroDoPosto(sistema.ObVO().ConnectionDb());
    aberta.fechar();
    const QString cupom = QStringLiteral("1, %1, %2, '%3'").arg(EstacaoDemo::Impressora).arg(Cupom).arg(DiaDoCupom);
    return cadastro + QStringList{
        QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, 'TRANSPORTES CLIENTE')").arg(Cliente),
        QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'COMBUSTIVEIS')"),
        QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Vl_Preco, "
                       "Qt_Estoque, Fl_VendBomba) VALUES (1, %1, 'GASOLINA COMUM', 1, 6.29, 1000, 1), "
                       "(1, %2, 'OLEO DIESEL S10', 1, 5.99, 2000, 1)")
            .arg(Produto)
            .arg(SegundoProduto),
        QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, %1)").arg(Cliente),
        QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao) VALUES (%1, 'FROTA')").arg(TipoCartao),
        QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Nm_Pessoa, Cd_Cliente) "
                       "VALUES (1, %1, %2, 'MOTORISTA', %3)")
            .arg(TipoCartao)
            .arg(Cartao)
            .arg(Cliente),
        QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                       "Cd_Cliente, Vl_Total, Ic_Excluido) VALUES (%1, %2, 62.90, 0)")
            .arg(cupom)
            .arg(Cliente),
        QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                       "No_Item, Cd_Produto, Ic_Excluido) VALUES (%1, 1, %2, 0)")
            .arg(cupom)
            .arg(Produto),
        QStringLiteral("INSERT INTO VendaCartaoPorCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                       "Dt_Emissao, Cd_TipoCartao, Cd_Cartao, Ic_Aprovado) VALUES (%1, %2, %3, 1)")
            .arg(cupom)
            .arg(TipoCartao)
            .arg(Cartao),
        QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, 'DISTRIBUIDORA')").arg(Fornecedor),
        QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, %1)").arg(Fornecedor),
        QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, Cd_TipoNF, "
                       "Dt_Emissao, Dt_Entrega, Cd_Cfop, Vl_Total) VALUES (1, %1, 4321, %2, 2, '2026-05-03 00:00:00', "
                       "'2026-05-04 00:00:00', '1652', 6000)")
            .arg(Entrada)
            .arg(Fornecedor),
        QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                       "Cd_CfopItem, Qt_UnidadeItem, Vl_TotalItem) VALUES (1, %1, 1, %2, '1652', 1000, 6000)")
            .arg(Entrada)
            .arg(Produto),
        QStringLiteral("INSERT INTO Despesa (Cd_PessoaUsuaria, No_Despesa) VALUES (1, %1)").arg(Despesa),
        QStringLiteral("INSERT INTO TributosDespesa (Cd_PessoaUsuaria, No_Despesa, Cd_Cfop, No_SitTributaria, "
                       "Tx_Icms, Vl_Icms, Vl_TotalItem) VALUES (1, %1, %2, '00', 18, 18, 100)")
            .arg(Despesa)
            .arg(CfopDaDespesa),
    };
}

QStringList BancoDaConstrucaoAnterior::diferencasNaRevisao(db::Motor motor)
{
    if (motor == db::Motor::SQLite)
        return {};
    return {QStringLiteral("Estrangeira tributosdespesa (cd_cfop): NOT VALID em a, validada em b")};
}

}  // namespace teste
