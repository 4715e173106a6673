#pragma once

class Tabela;

// The columns of the sale items in the layouts the first steps rebuild them
// into; the steps differ in the tax-situation code's width and in keys.
void colunasDoItemDoCupom(Tabela& tabela, int larguraSitTributaria);
void colunasDoItemDaNota(Tabela& tabela, int larguraSitTributaria);
