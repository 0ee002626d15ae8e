<?xml version="1.0" encoding="utf-8"?>
<mapData>
  <gridNum>5,9</gridNum>
  <gridSize>0,0</gridSize>
  <pkMyHero>0_7:2_7:4_7</pkMyHero>
  <pkEnemyHero>1_1:3_1</pkEnemyHero>
  <backgroundImg>run_pk_bg.png</backgroundImg>
</mapData>
