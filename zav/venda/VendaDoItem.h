#pragma once

#include "Currency.h"

#include <QStringList>
#include <cstdint>

class CupomFiscal;
class Erro;
class QWidget;

// The sale of the item in entry and the item step's commands. One item is
// written (item row, stock card, dispensing settled), registered on the
// printer and confirmed by the printer's grand total in one transaction,
// committed only when both the database and the printer took it; a printer
// that took the item of a sale that failed afterwards has it cancelled.
class VendaDoItem {
public:
    // How long the printer's grand total may take to reach the one read
    // before the item, polled every 100 ms.
    static constexpr int EsperaMaximaDoGrandeTotalMs = 10000;
    // A step that keeps finding a database object already open runs again
    // at most this many times.
    static constexpr int RepeticoesDeObjetoAberto = 3;

    explicit VendaDoItem(CupomFiscal& tela);

    bool VenderItem();

    // The step commands: the ">" of each page, "&Vender", and the preparing
    // of the next item.
    bool Concluir(int passo);
    void cmdVenderItens_Click();
    // The cashier's own press of "&Vender": an item typed and not yet sold
    // goes only when the cashier says so.
    void venderPeloBotao();
    void HabilitarVendaDeItem(bool venderJa);
    bool VenderItemCmd();
    // The item step's first field the cashier types in.
    void focarNoItem();
    // Each chosen dispensing sold as an item of the coupon, one after the
    // other; the wait dialog's "Cancelar" stops before the next one.
    void VenderCombustivel(const QStringList& codigos, bool Ic_MostrarProgresso);

private:
    struct Venda;
    enum class Desfecho { Repetir, Continuar, Sair };

    // Runs one operation of the sale under its error rules; false when the
    // sale goes to its exit.
    template <class F>
    bool operacao(Venda& v, F&& corpo);
    Desfecho tratarFalha(Venda& v, const Erro& e);
    void reportar(const Venda& v, const Erro& e, bool mostrar, bool desfazer);

    bool conferirAntesDoItem(Venda& v);
    bool conferirAbastecimento(Venda& v);
    void registrarNoECF(Venda& v);
    void aguardarGrandeTotal(Venda& v);
    void quantidadeDoECF(Venda& v);
    void atualizarCupom(Venda& v);
    bool sair(Venda& v);
    void listarOuRecarregar(const Venda& v);
    void desfazerNoECF();
    void venderAbastecimento(int32_t Cd_Abastecimento);

    QWidget& controle(const char* nome) const;
    QString texto(const char* nome) const;
    bool numero(const char* nome) const;
    Currency quantia(const char* nome) const;
    void perguntarAteSim(const QString& texto, const QString& titulo, int icone);

    CupomFiscal& m_tela;
};
