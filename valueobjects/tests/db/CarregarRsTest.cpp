#include "CapturaErro.h"
#include "ErroLancado.h"
#include "LigacaoSQLite.h"
#include "Recordset.h"
#include "ReservaPostgreSQL.h"
#include "ReservaSQLite.h"
#include "SistemaNoBancoDeTeste.h"

#include <QSqlDatabase>

using CarregarRs = teste::SistemaNoBancoDeTeste;
using teste::erroDe;

TEST_F(CarregarRs, LeTudoDesligadoESoParaLeitura)
{
    sistema.AbrirConexao(QStringLiteral("Preparar"));
    executar(QStringLiteral("CREATE TABLE Caixa (Cd_Caixa INTEGER PRIMARY KEY, Nm_Caixa VARCHAR(20))"));
    executar(QStringLiteral("INSERT INTO Caixa (Cd_Caixa, Nm_Caixa) VALUES (1, 'Um')"));
    executar(QStringLiteral("INSERT INTO Caixa (Cd_Caixa, Nm_Caixa) VALUES (2, 'Dois')"));
    executar(QStringLiteral("INSERT INTO Caixa (Cd_Caixa, Nm_Caixa) VALUES (3, 'Tr\u00eas')"));
    sistema.FecharConexao(QStringLiteral("Preparar"));
    eventos.clear();
    const QStringList conexoesAntes = QSqlDatabase::connectionNames();
    const int sqliteAntes = db::LigacaoSQLite::abertas();

    db::Recordset rs = sistema.CarregarRs(banco.stringConexao(),
                                          QStringLiteral("SELECT Cd_Caixa, Nm_Caixa FROM Caixa ORDER BY Cd_Caixa"));
    EXPECT_EQ(QSqlDatabase::connectionNames(), conexoesAntes);
    EXPECT_EQ(db::LigacaoSQLite::abertas(), sqliteAntes);
    EXPECT_EQ(rs.ActiveConnection(), nullptr);
    EXPECT_EQ(rs.RecordCount(), 3);
    rs.MoveLast();
    EXPECT_EQ(rs.valor(QStringLiteral("nm_caixa")).paraString(), QStringLiteral("Tr\u00eas"));
    rs.MovePrevious();
    EXPECT_EQ(rs.valor(QStringLiteral("Cd_Caixa")).paraLong(), 2);
    rs.MoveFirst();
    EXPECT_EQ(rs.valor(QStringLiteral("Nm_Caixa")).paraString(), QStringLiteral("Um"));
    EXPECT_THROW({
        rs.Fields(QStringLiteral("Nm_Caixa")).setValue(Variant(QStringLiteral("Outro")));
        rs.Update();
    }, Erro);

    EXPECT_FALSE(aberta());
    EXPECT_TRUE(eventos.isEmpty());
}

TEST_F(CarregarRs, ConsultaRuimSobeComOLugarColadoNaFonte)
{
    db::ReservaPostgreSQL::esvaziar();
    const QStringList conexoesAntes = QSqlDatabase::connectionNames();
    db::ReservaSQLite::esvaziar();
    const int sqliteAntes = db::LigacaoSQLite::abertas();
    const Erro e = erroDe([&] {
        sistema.CarregarRs(banco.stringConexao(), QStringLiteral("SELECT * FROM TabelaQueNaoExiste"));
    });
    EXPECT_NE(e.numero(), 0);
    EXPECT_FALSE(e.descricao().isEmpty());
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral("VOSistema.CarregarRecordSet"))) << qPrintable(e.fonte());
    EXPECT_FALSE(e.fonte().contains(QStringLiteral(" -> VOSistema.CarregarRecordSet"))) << qPrintable(e.fonte());
    EXPECT_EQ(errosCambrel().salvo().numero(), e.numero());
    // A session kept for reuse is the only one allowed to stay.
    db::ReservaSQLite::esvaziar();
    db::ReservaPostgreSQL::esvaziar();
    EXPECT_EQ(QSqlDatabase::connectionNames(), conexoesAntes);
    EXPECT_EQ(db::LigacaoSQLite::abertas(), sqliteAntes);
    EXPECT_FALSE(aberta());
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());
    EXPECT_TRUE(eventos.isEmpty());
}

TEST_F(CarregarRs, StringRuimSobeDoMesmoJeito)
{
    const Erro e = erroDe([&] { sistema.CarregarRs(QString(), QStringLiteral("SELECT 1")); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral("VOSistema.CarregarRecordSet"))) << qPrintable(e.fonte());
}
